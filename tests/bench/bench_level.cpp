// Level0 as the game binary plays it: loaded from the content folder with every
// platform module and the game's components, the bike ridden with Up held until it
// is well under way, then (a) one 0.02 s frame, which runs exactly one fixed step,
// (b) one headless 1/60 s frame, (c) the heap allocations of headless frames, one
// by one, (d) one offscreen frame on whatever GL the machine has, at each quality
// level and two window sizes, and (e) a frame of a still world as the window loop
// asks for it (only what changed is drawn). Every case also reports how long its
// cold load of its scene took and the process's peak resident memory so far; the drawn
// cases report the CPU time of all the process's threads per frame, since a software
// renderer (llvmpipe) draws on threads of its own.
// PropsPark is measured the same way for (a) and (c), from just after GO until past
// the finish, so that the ride goes through every zone and prop of the park (the
// glass pane breaks, the bridge falls, the crowd cheers) beside the towed opponent.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bike/Motorcycle_Controller.h"
#include "bike/Register.h"
#include "levelplay/Checkpoint.h"
#include "levelplay/GameManager.h"
#include "levelplay/PlayerData.h"
#include "levelplay/Register.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Platform.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/app/Settings.h"
#include "platform/content/Install.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "props/Register.h"
#include "services/Register.h"
#include "tests/bench/AllocationCounter.h"

namespace tf {
namespace {

constexpr float kFrame = 1.f / 60.f;  // s, the headless frame time
constexpr float kStep = 0.02f;        // s, one fixed step
// Game time at which the measurement begins: the controls come after the 4 s start
// delay, and by then the bike has had 4 s of throttle and is in full flight.
constexpr float kUnderWay = 8.f;  // s
// Level0 takes about half a minute at full throttle; a case stays well inside it.
constexpr int kRideFrames = 600;  // 10 s of 1/60 s frames
constexpr int kRideSteps = 500;   // 10 s of fixed steps
constexpr int kDrawnFrames = 120;

// A scene ridden by the cases: when the measurement begins and how long it lasts.
struct Course {
  const char* scene;
  float underWay;  // s of game time
  int frames;      // of 1/60 s
  int steps;       // of 0.02 s
};
constexpr Course kLevel0{"Level0", kUnderWay, kRideFrames, kRideSteps};
// The park's props lie between 20 m and 165 m, ridden from about 7 s to 16.5 s; the
// finish is crossed at about 17.7 s and the result panel ends the run 3 s later.
constexpr Course kPropsPark{"PropsPark", 4.5f, 780, 650};

// A fresh data folder for one run, gone with it (also when the run cannot be set up).
struct DataDir {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tf-bench-level-" + std::to_string(getpid()));
  DataDir() {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~DataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
};

// One run of the game on Level0, set up as app/main.cpp sets it up, on a fresh save
// store with the tutorial already seen (it would hold the controls back).
class LevelRide {
 public:
  explicit LevelRide(RunMode mode, int width = 1280, int height = 720, std::optional<int> quality = {}) {
    // Class-level state as a fresh run of the program has it; the cases share one process.
    GameManager::CountFail = 0;
    Checkpoint::lastPoint = {};
    Motorcycle_Controller::score = 0;

    rt_.log().setEcho(false);
    installContent(rt_, TF_CONTENT_DIR);
    Store& store = rt_.provide(Store::open(data_.path / "store.db", [](const std::string&) {}));
    store.setInt(playerdata::kTutorial, 1);
    CommandLine cl;
    cl.mode = mode;
    cl.width = width;
    cl.height = height;
    cl.quality = quality ? *quality : kQualityForDevice;
    cl.dataDir = data_.path.string();
    ScriptHost host;
    host.store = &store;
    installPlatform(rt_, cl, host);  // throws offscreen when no GL context can be made
    applySettings(rt_);
    registerServices(rt_);
    registerBike(rt_);
    registerProps(rt_);
    registerLevelplay(rt_);
  }
  ~LevelRide() { rt_.unloadScene(); }
  LevelRide(const LevelRide&) = delete;
  LevelRide& operator=(const LevelRide&) = delete;

  Runtime& runtime() { return rt_; }
  double loadMs() const { return loadMs_; }
  const std::string& error() const { return error_; }

  // Loads the course's scene, waits out the countdown and rides with Up held until it is under way.
  bool start(const Course& course = kLevel0) {
    auto t0 = std::chrono::steady_clock::now();
    if (!rt_.loadSceneNow(course.scene, &error_)) return false;
    loadMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    while (rt_.time().unscaledTime < GameManager::kStartDelay) rt_.frame(kFrame);
    rt_.service<Input>()->setKey(Key::Up, true, KeySource::Script);
    while (rt_.time().unscaledTime < course.underWay) rt_.frame(kFrame);
    if (!riding()) error_ = "the bike is not riding " + std::to_string(course.underWay) + " s into " + course.scene;
    return error_.empty();
  }

  // The bike is in play, on its way and the run is neither won nor lost.
  bool riding() const {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->Player || !gm->Playerpoint) return false;
    for (const ObjectRef* panel : {&gm->CompletePannel, &gm->FailPannel, &gm->ResetButton})
      if (*panel && (*panel)->activeSelf()) return false;
    return !Motorcycle_Controller::crashed;
  }
  // m along the track from the world origin, where the rider's body is.
  float distance() const {
    GameManager* gm = GameManager::instance.get();
    Object* rider = gm ? gm->Playerpoint.get() : nullptr;
    return rider ? rider->transform().position().x : 0.f;
  }

 private:
  DataDir data_;  // outlives the runtime, whose store keeps its file open
  Runtime rt_{1};
  double loadMs_ = 0;
  std::string error_;
};

// CPU seconds of every thread of the process so far.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// The counters every case reports, and a failure when the ride ended inside the case.
void finish(benchmark::State& state, LevelRide& ride, long allocationsBefore, float distanceBefore) {
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - allocationsBefore) / n;
  state.counters["loadMs"] = ride.loadMs();
  state.counters["peakRssMB"] = peakRssMb();
  state.counters["ridden_m"] = ride.distance() - distanceBefore;
  if (!ride.riding()) state.SkipWithError("the ride ended during the measurement");
}

void fixedSteps(benchmark::State& state, const Course& course) {
  LevelRide ride(RunMode::Headless);
  if (!ride.start(course)) return state.SkipWithError(ride.error().c_str());
  Runtime& rt = ride.runtime();
  const float distance = ride.distance();
  double physicsUs = 0;
  const long before = bench::allocationCount();
  for (auto _ : state) {
    rt.frame(kStep);  // exactly one fixed step per frame
    physicsUs += Physics::lastStepProfile(*rt.scene()).simulate;
  }
  finish(state, ride, before, distance);
  state.counters["physicsUs"] = physicsUs / static_cast<double>(state.iterations());
  state.SetLabel("frame of one fixed step");
}
void BM_Level0FixedStep(benchmark::State& state) { fixedSteps(state, kLevel0); }
BENCHMARK(BM_Level0FixedStep)->Iterations(kLevel0.steps)->Unit(benchmark::kMicrosecond);
void BM_PropsParkFixedStep(benchmark::State& state) { fixedSteps(state, kPropsPark); }
BENCHMARK(BM_PropsParkFixedStep)->Iterations(kPropsPark.steps)->Unit(benchmark::kMicrosecond);

void BM_Level0HeadlessFrame(benchmark::State& state) {
  LevelRide ride(RunMode::Headless);
  if (!ride.start()) return state.SkipWithError(ride.error().c_str());
  Runtime& rt = ride.runtime();
  const float distance = ride.distance();
  const long before = bench::allocationCount();
  for (auto _ : state) rt.frame(kFrame);
  finish(state, ride, before, distance);
}
BENCHMARK(BM_Level0HeadlessFrame)->Iterations(kRideFrames)->Unit(benchmark::kMicrosecond);

// Frame by frame, to tell a steady allocation from one frame's burst.
void allocationsPerFrame(benchmark::State& state, const Course& course) {
  LevelRide ride(RunMode::Headless);
  if (!ride.start(course)) return state.SkipWithError(ride.error().c_str());
  Runtime& rt = ride.runtime();
  const float distance = ride.distance();
  const long before = bench::allocationCount();
  long most = 0;
  int allocatingFrames = 0;
  for (auto _ : state) {
    const long frameStart = bench::allocationCount();
    rt.frame(kFrame);
    const long made = bench::allocationCount() - frameStart;
    most = std::max(most, made);
    allocatingFrames += made > 0;
  }
  finish(state, ride, before, distance);
  state.counters["mostInAFrame"] = static_cast<double>(most);
  state.counters["allocatingFrames"] = allocatingFrames;
}
void BM_Level0AllocationsPerFrame(benchmark::State& state) { allocationsPerFrame(state, kLevel0); }
BENCHMARK(BM_Level0AllocationsPerFrame)->Iterations(kLevel0.frames)->Unit(benchmark::kMicrosecond);
void BM_PropsParkAllocationsPerFrame(benchmark::State& state) { allocationsPerFrame(state, kPropsPark); }
BENCHMARK(BM_PropsParkAllocationsPerFrame)->Iterations(kPropsPark.frames)->Unit(benchmark::kMicrosecond);

// A ride drawn offscreen; nothing when this machine has no GL context to give.
std::unique_ptr<LevelRide> offscreenRide(benchmark::State& state, int width, int height, std::optional<int> quality) {
  std::unique_ptr<LevelRide> ride;
  try {
    ride = std::make_unique<LevelRide>(RunMode::Offscreen, width, height, quality);
  } catch (const std::exception& e) {
    state.SkipWithError((std::string("no offscreen GL here: ") + e.what()).c_str());
    return nullptr;
  }
  if (!ride->start()) {
    state.SkipWithError(ride->error().c_str());
    return nullptr;
  }
  return ride;
}

// Args: quality level, window width, window height.
void BM_Level0OffscreenFrame(benchmark::State& state) {
  auto ride = offscreenRide(state, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                            static_cast<int>(state.range(0)));
  if (!ride) return;
  Runtime& rt = ride->runtime();
  glFinish();
  const float distance = ride->distance();
  const long before = bench::allocationCount();
  const double cpuBefore = processCpuSeconds();
  for (auto _ : state) {
    rt.frame(kFrame);
    glFinish();  // llvmpipe draws when flushed; the frame is not done before this
  }
  state.counters["cpuMs/frame"] = (processCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(state.iterations());
  finish(state, *ride, before, distance);
  state.SetLabel(std::string(qualitySettings(static_cast<int>(state.range(0))).name) + ", " +
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_Level0OffscreenFrame)
    ->Args({0, 800, 600})
    ->Args({1, 800, 600})
    ->Args({2, 800, 600})
    ->Args({0, 1280, 720})
    ->Iterations(kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

// The world stood still (time scale 0, as nothing moves behind a panel) and the window
// loop's policy of drawing only what changed: the frame's cost when nothing is drawn.
void BM_Level0StillFrame(benchmark::State& state) {
  auto ride = offscreenRide(state, 800, 600, std::nullopt);
  if (!ride) return;
  Runtime& rt = ride->runtime();
  Renderer& renderer = *rt.service<Renderer>();
  renderer.setDrawPolicy(DrawPolicy::Changes);
  rt.time().timeScale = 0;
  for (int i = 0; i < 3; ++i) rt.frame(kFrame);  // the picture settles
  glFinish();
  const int drawnBefore = renderer.framesDrawn();
  const double cpuBefore = processCpuSeconds();
  for (auto _ : state) rt.frame(kFrame);
  const double n = static_cast<double>(state.iterations());
  state.counters["cpuMs/frame"] = (processCpuSeconds() - cpuBefore) * 1000 / n;
  state.counters["drawn/frame"] = static_cast<double>(renderer.framesDrawn() - drawnBefore) / n;
  state.counters["peakRssMB"] = peakRssMb();
  state.SetLabel(qualitySettings(renderer.quality()).name);
}
BENCHMARK(BM_Level0StillFrame)->Iterations(kRideFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf

BENCHMARK_MAIN();
