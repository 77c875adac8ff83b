// Cost of the frame loop itself: a headless frame over 1,000 objects with a trivial
// component, and one fixedUpdate dispatch pass over the same objects.
#include <benchmark/benchmark.h>

#include "platform/core/Runtime.h"

namespace tf {
namespace {

class Trivial : public Component {
 public:
  int updates = 0, fixedUpdates = 0;
  static void describe(ClassBuilder<Trivial>&) {}

 protected:
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixedUpdates; }
};

struct World {
  Runtime rt;
  explicit World(int objects) {
    rt.log().setEcho(false);
    rt.types().add<Trivial>("Trivial");
    Scene& s = rt.newScene("Bench");
    for (int i = 0; i < objects; ++i) s.createObject("O" + std::to_string(i)).addComponent<Trivial>();
    rt.frame(1.f / 60.f);  // everything started
  }
};

void BM_HeadlessFrame(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (auto _ : state) w.rt.frame(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessFrame)->Arg(1000);

void BM_FixedUpdatePass(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (auto _ : state) w.rt.scene()->runFixedUpdate();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FixedUpdatePass)->Arg(1000);

}  // namespace
}  // namespace tf

BENCHMARK_MAIN();
