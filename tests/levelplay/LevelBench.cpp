// Level0 while riding: a frame that runs one fixed step, and a headless frame with the
// heap allocations it makes. The level is reloaded whenever the bike nears the finish,
// outside the timed part.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bike/Motorcycle_Controller.h"
#include "bike/Register.h"
#include "levelplay/Register.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Platform.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/content/Install.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "props/Register.h"
#include "services/Register.h"
#include "tests/bench/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

class RidingLevel {
 public:
  RidingLevel() {
    rt_.log().setEcho(false);
    tf::installContent(rt_, TF_CONTENT_DIR);
    dataDir_ = std::filesystem::temp_directory_path() / ("tf_bench_level_" + std::to_string(getpid()));
    store_ = &rt_.provide(tf::Store::open(dataDir_ / "store.db", [](const std::string&) {}));
    store_->setInt("Tutorial", 1);
    tf::CommandLine cl;
    cl.mode = tf::RunMode::Headless;
    tf::ScriptHost host;
    tf::installPlatform(rt_, cl, host);
    tf::registerServices(rt_);
    tf::registerBike(rt_);
    tf::registerProps(rt_);
    tf::registerLevelplay(rt_);
    restart();
  }
  ~RidingLevel() {
    rt_.unloadScene();
    std::filesystem::remove_all(dataDir_);
  }

  tf::Runtime& runtime() { return rt_; }

  // Back to the start, throttle open, past the countdown and up to speed on the humps.
  void restart() {
    rt_.loadSceneNow("Level0");
    rt_.service<tf::Input>()->setKey(tf::Key::Up, true);
    for (int i = 0; i < 60 * 7; ++i) rt_.frame(kFrame);
  }
  void restartNearTheEnd() {
    auto* bike = tf::Motorcycle_Controller::instance.get();
    if (!bike || tf::Motorcycle_Controller::crashed || !bike->body ||
        bike->body->transform().position().x > 250)
      restart();
  }

 private:
  tf::Runtime rt_{3};
  std::filesystem::path dataDir_;
  tf::Store* store_ = nullptr;
};

RidingLevel& level() {
  static RidingLevel l;
  return l;
}

void BM_Level0FrameWithOneFixedStep(benchmark::State& state) {
  RidingLevel& l = level();
  for (auto _ : state) {
    l.runtime().frame(0.02f);  // exactly one 0.02 s fixed step
    state.PauseTiming();
    l.restartNearTheEnd();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Level0FrameWithOneFixedStep);

void BM_Level0HeadlessFrame(benchmark::State& state) {
  RidingLevel& l = level();
  long allocations = 0;
  for (auto _ : state) {
    const long before = tf::bench::allocationCount();
    l.runtime().frame(kFrame);
    allocations += tf::bench::allocationCount() - before;
    state.PauseTiming();
    l.restartNearTheEnd();
    state.ResumeTiming();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Level0HeadlessFrame);

}  // namespace

BENCHMARK_MAIN();
