// One offscreen 1280 x 720 frame of the demo riding scene at each quality level,
// on whatever GL the machine has (Mesa's llvmpipe on the build machines), and the
// heap allocations that frame makes; the same for the Sandbox scene from content,
// with every platform module installed as the game runs it (UI panel included).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/app/CommandLine.h"
#include "platform/app/Platform.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/Install.h"
#include "platform/core/Runtime.h"
#include "platform/render/Install.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "showcase/Register.h"
#include "tests/bench/AllocationCounter.h"
#include "tests/render/DemoScene.h"

static void BM_OffscreenFrame(benchmark::State& state) {
  tf::Runtime rt(1);
  rt.log().setEcho(false);
  rt.provide(std::make_unique<tf::ContentConfig>(tf::ContentConfig{TF_CONTENT_DIR, {}}));
  tf::DisplayOptions options;
  options.mode = tf::DisplayMode::Offscreen;
  options.width = 1280;
  options.height = 720;
  options.quality = static_cast<int>(state.range(0));
  tf::installRender(rt, options);
  tf::Scene& scene = rt.newScene("Demo");
  tf::test::buildDemoScene(rt, scene);
  for (int i = 0; i < 30; ++i) rt.frame(1.f / 60.f);  // uploads, particles up to their steady count
  glFinish();
  long before = tf::bench::allocationCount();
  for (auto _ : state) {
    rt.frame(1.f / 60.f);
    glFinish();  // llvmpipe draws when flushed; the frame is not done before this
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(tf::bench::allocationCount() - before) / static_cast<double>(state.iterations()));
  state.SetLabel(tf::qualitySettings(options.quality).name);
}
BENCHMARK(BM_OffscreenFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

static void BM_SandboxFrame(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / "tf-bench-sandbox";
  std::filesystem::create_directories(data);
  tf::Runtime rt(1);
  rt.log().setEcho(false);
  tf::installContent(rt, TF_CONTENT_DIR);
  tf::CommandLine cl;
  cl.mode = tf::RunMode::Offscreen;
  cl.width = 1280;
  cl.height = 720;
  cl.quality = static_cast<int>(state.range(0));
  cl.dataDir = data.string();
  tf::ScriptHost host;
  tf::installPlatform(rt, cl, host);
  tf::registerShowcase(rt);
  std::string error;
  if (!rt.loadSceneNow("Sandbox", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 30; ++i) rt.frame(1.f / 60.f);  // uploads, particles up to their steady count
  glFinish();
  long before = tf::bench::allocationCount();
  for (auto _ : state) {
    rt.frame(1.f / 60.f);
    glFinish();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(tf::bench::allocationCount() - before) / static_cast<double>(state.iterations()));
  state.SetLabel(tf::qualitySettings(*cl.quality).name);
}
BENCHMARK(BM_SandboxFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
