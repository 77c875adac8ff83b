// Cost of the tween advance step with many props sliding and turning at once,
// each restarting its slide when the last one completes.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/tween/Install.h"
#include "platform/tween/Tweens.h"

namespace tf {
namespace {

void AdvanceSlidingProps(benchmark::State& state) {
  Runtime rt(1);
  rt.log().setEcho(false);
  installTween(rt);
  Scene& scene = rt.newScene("Bench");
  Tweens& tweens = Tweens::of(rt);
  std::vector<std::function<void()>> sweeps(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < sweeps.size(); ++i) {
    Object& o = scene.createObject("Glint");
    // A glint sweeping to and fro, as level props do.
    sweeps[i] = [&tweens, &o, &sweeps, i] {
      float to = o.transform().localPosition().x > 0 ? -2.f : 2.f;
      tweens.moveLocalX(o, to, 0.5f).setEase(Ease::Linear).onComplete(sweeps[i]);
    };
    sweeps[i]();
    tweens.rotate(o, Vec3(0, 180, 0), 1000.f);
  }
  for (auto _ : state) rt.frame(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(AdvanceSlidingProps)->Arg(50)->Arg(500);

}  // namespace
}  // namespace tf

BENCHMARK_MAIN();
