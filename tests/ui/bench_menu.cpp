// The main menu's cost per frame, set up as app/main.cpp sets the game up, on a save
// store of a later launch (the menu opens at once): the idle menu headless and drawn
// offscreen at 1280 x 720, and the outfit shop opened from it with its grids, with the
// heap allocations per frame once idle.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bike/Register.h"
#include "frontend/MainMenuManager.h"
#include "frontend/Register.h"
#include "garage/Register.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Platform.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/app/Settings.h"
#include "platform/content/Install.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "services/Register.h"
#include "tests/bench/AllocationCounter.h"

namespace tf {
namespace {

constexpr float kFrame = 1.f / 60.f;  // s
constexpr int kSettleFrames = 120;    // the shop camera's 1.5 s move is over by then

class MenuRun {
 public:
  explicit MenuRun(RunMode mode) {
    std::filesystem::remove_all(data_);
    rt_.log().setEcho(false);
    installContent(rt_, TF_CONTENT_DIR);
    Store& store = rt_.provide(Store::open(data_ / "store.db", [](const std::string&) {}));
    store.setInt("Splash", 1);
    store.setString("PlayerName", "Rider");
    CommandLine cl;
    cl.mode = mode;
    cl.dataDir = data_.string();
    ScriptHost host;
    host.store = &store;
    installPlatform(rt_, cl, host);  // throws offscreen when no GL context can be made
    applySettings(rt_);
    registerServices(rt_);
    registerBike(rt_);  // the shop's riders wear paired pieces
    registerFrontend(rt_);
    registerGarage(rt_);
  }
  ~MenuRun() {
    rt_.unloadScene();
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }

  bool open(bool shop, std::string* error) {
    if (!rt_.loadSceneNow("MainMenu", error)) return false;
    for (int i = 0; i < 2; ++i) rt_.frame(kFrame);
    if (shop)
      if (MainMenuManager* menu = MainMenuManager::instance.get()) menu->SelectPlayerSelection();
    for (int i = 0; i < kSettleFrames; ++i) rt_.frame(kFrame);
    return true;
  }
  Runtime& runtime() { return rt_; }

 private:
  std::filesystem::path data_ = std::filesystem::temp_directory_path() / ("tf-bench-menu-" + std::to_string(getpid()));
  Runtime rt_{1};
};

void run(benchmark::State& state, RunMode mode, bool shop) {
  std::unique_ptr<MenuRun> menu;
  std::string error;
  try {
    menu = std::make_unique<MenuRun>(mode);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  if (!menu->open(shop, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const bool gl = mode != RunMode::Headless;
  long before = bench::allocationCount();
  for (auto _ : state) {
    menu->runtime().frame(kFrame);
    if (gl) glFinish();  // llvmpipe draws when flushed
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_MenuIdleHeadless(benchmark::State& state) { run(state, RunMode::Headless, false); }
void BM_MenuIdleOffscreen(benchmark::State& state) { run(state, RunMode::Offscreen, false); }
void BM_OutfitShopHeadless(benchmark::State& state) { run(state, RunMode::Headless, true); }
void BM_OutfitShopOffscreen(benchmark::State& state) { run(state, RunMode::Offscreen, true); }
BENCHMARK(BM_MenuIdleHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuIdleOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutfitShopHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutfitShopOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
