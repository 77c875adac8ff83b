// The lightning effect as the game runs it, headless: (a) one strike tick of a source
// with 50 segments and 50 branches throwing bolts through three targets, and (b) one
// frame of the Storm scene while its sources strike. Both report the heap allocations
// per iteration, which must be none: every piece is pooled at start-up, and the point
// arrays of a bolt are members sized once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "lightning/Register.h"
#include "lightning/X_LB_Bolt.h"
#include "lightning/X_LB_Branch.h"
#include "lightning/X_LB_LightningSource.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Platform.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "tests/bench/AllocationCounter.h"

namespace tf {
namespace {

constexpr float kFrame = 1.f / 60.f;  // s, the headless frame time
// s of play before measuring. Lists keep their capacity and ended routines leave their
// frames to the next, so the first strikes grow these to the most ever needed at once
// (all of a source's segments fading together); from then on nothing is allocated.
constexpr float kWarmUp = 10.f;
constexpr int kFrames = 1200;  // 20 s: a few dozen random and timed strikes in Storm

// The game's runtime, set up as app/main.cpp does for a headless run.
class Game {
 public:
  Game() {
    rt_.log().setEcho(false);
    installContent(rt_, TF_CONTENT_DIR);
    CommandLine cl;
    cl.mode = RunMode::Headless;
    ScriptHost host;
    installPlatform(rt_, cl, host);
    registerLightning(rt_);
  }
  ~Game() { rt_.unloadScene(); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  Runtime& runtime() { return rt_; }
  void run(float seconds) {
    for (double end = rt_.time().unscaledTime + seconds; rt_.time().unscaledTime < end;) rt_.frame(kFrame);
  }

 private:
  Runtime rt_{1};
};

// How many pieces the source has out of its pools now.
void countInUse(benchmark::State& state, const X_LB_LightningSource& s) {
  size_t segments = 0;
  for (const auto& bolt : s.allBolts) segments += bolt->allSegmentsInBolt.size();
  state.counters["segmentsInBolts"] = static_cast<double>(segments);
  state.counters["branchesOut"] = static_cast<double>(s.allBranchesTogether.size() - s.allBranchesInPool.size());
}

void report(benchmark::State& state, long allocationsBefore, long most) {
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs/iteration"] = static_cast<double>(bench::allocationCount() - allocationsBefore) / n;
  state.counters["mostInOne"] = static_cast<double>(most);
}

// A source ticking at 60 per second in 60 frames a second: each frame runs one tick,
// and the frame around it has nothing else to do.
void BM_LightningStrikeTick(benchmark::State& state) {
  Game game;
  Runtime& rt = game.runtime();
  Scene& scene = rt.newScene("Bench");
  // 160 + 170 + 170 m of bolts at 10 m a segment: the whole pool of 50.
  for (auto [name, at] : {std::pair{"T1", Vec3(0, -160, 0)}, {"T2", Vec3(170, -160, 0)}, {"T3", Vec3(170, -160, 170)}})
    scene.createObject(name).transform().setPosition(at);
  Json fields = {{"X_LB_LightningSource.presets", "CUSTOM"},
                 {"X_LB_LightningSource.framerate", 60},
                 {"X_LB_LightningSource.segmentSize", 10},
                 {"X_LB_LightningSource.flickeringStrength", 1},
                 {"X_LB_LightningSource.branchAmount", 30},
                 {"X_LB_LightningSource.lightSize", 30},
                 {"X_LB_LightningSource.soundOn", true},
                 {"X_LB_LightningSource.targets", {"/T1", "/T2", "/T3"}},
                 {"X_LB_LightningSource.callMethodOnImpact", {"Struck", "Struck", "Struck"}},
                 {"X_LB_LightningSource.callMethodOnImpactBool", {true, true, true}},
                 {"X_LB_LightningSource.strike", true}};
  Template t{"bench/Source.json",
             std::make_shared<const Json>(
                 Json{{"template", "templates/lightning/LightningSource"}, {"name", "Source"}, {"overrides", fields}})};
  Object* o = instantiate(scene, t);
  if (!o) return state.SkipWithError("the source template did not build");
  const X_LB_LightningSource& source = *o->getComponent<X_LB_LightningSource>();
  game.run(kWarmUp);
  const long before = bench::allocationCount();
  long most = 0;
  for (auto _ : state) {
    const long start = bench::allocationCount();
    rt.frame(kFrame);
    most = std::max(most, bench::allocationCount() - start);
  }
  report(state, before, most);
  countInUse(state, source);
  if (!source.striking) state.SkipWithError("the source stopped striking");
}
BENCHMARK(BM_LightningStrikeTick)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_StormHeadlessFrame(benchmark::State& state) {
  Game game;
  Runtime& rt = game.runtime();
  std::string error;
  const auto t0 = std::chrono::steady_clock::now();
  if (!rt.loadSceneNow("Storm", &error)) return state.SkipWithError(error.c_str());
  const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  const auto sources = rt.scene()->findAll<X_LB_LightningSource>();
  game.run(kWarmUp);
  const size_t objects = rt.scene()->objectCount();
  const long before = bench::allocationCount();
  long most = 0;
  int striking = 0;
  for (auto _ : state) {
    const long start = bench::allocationCount();
    rt.frame(kFrame);
    most = std::max(most, bench::allocationCount() - start);
    for (const X_LB_LightningSource* s : sources) striking += s->striking;
  }
  report(state, before, most);
  state.counters["sources"] = static_cast<double>(sources.size());
  state.counters["strikingPerFrame"] = static_cast<double>(striking) / static_cast<double>(state.iterations());
  state.counters["loadMs"] = loadMs;
  state.counters["objectsMade"] = static_cast<double>(rt.scene()->objectCount()) - static_cast<double>(objects);
}
BENCHMARK(BM_StormHeadlessFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf

BENCHMARK_MAIN();
