// The UI's cost per frame: headless with two fingers on the riding controls (the
// touch layer's hit tests), and offscreen 1280 x 720 with a settings panel over the
// controls (layout and ImGui drawing on GLES), with the heap allocations per frame.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bike/Register.h"
#include "garage/PlayerSelectionInterface.h"
#include "garage/Register.h"
#include "platform/anim/Install.h"
#include "platform/audio/Install.h"
#include "platform/app/EventPump.h"
#include "platform/app/SdlEvents.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/Runtime.h"
#include "platform/input/Install.h"
#include "platform/render/Install.h"
#include "platform/tween/Install.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Install.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/bench/AllocationCounter.h"

namespace {

using namespace tf;

Object& element(Scene& s, Object& parent, const char* name, Vec2 min, Vec2 max) {
  Object& o = s.createObject(name, &parent.transform());
  auto* r = o.addComponent<ui::RectTransform>();
  r->anchorMin = r->anchorMax = r->pivot = Vec2(0, 0);
  r->anchoredPosition = min;
  r->sizeDelta = max - min;
  return o;
}

void buildScreen(Runtime& rt, Scene& s) {
  instantiate(s, *loadTemplate(rt, "templates/RidingControls"));
  Object& canvas = s.createObject("Settings");
  canvas.addComponent<ui::Canvas>();
  element(s, canvas, "Panel", {360, 140}, {1560, 940}).addComponent<ui::Image>()->color = Color{0.95f, 0.95f, 0.97f, 1};
  element(s, canvas, "Title", {360, 840}, {1560, 940}).addComponent<ui::Text>()->text = "Settings";
  element(s, canvas, "Volume", {420, 700}, {1100, 780}).addComponent<ui::Slider>()->setValueWithoutNotify(0.6f);
  element(s, canvas, "Tilt", {420, 560}, {500, 640}).addComponent<ui::Toggle>()->setIsOnWithoutNotify(true);
  element(s, canvas, "TiltLabel", {520, 560}, {1000, 640}).addComponent<ui::Text>()->text = "Tilt steering";
  element(s, canvas, "Quality", {1000, 400}, {1500, 500}).addComponent<ui::Dropdown>()->options = {"Low", "Medium", "High"};
  Object& play = element(s, canvas, "Play", {420, 180}, {900, 320});
  play.addComponent<ui::Image>()->color = Color{0.98f, 0.62f, 0.1f, 1};
  play.addComponent<ui::Button>();
  element(s, play, "Label", {0, 0}, {480, 140}).addComponent<ui::Text>()->text = "PLAY";
}

// Throttle and lean-back held, as while riding.
void holdTwoFingers(Runtime& rt) {
  auto& router = *rt.service<ui::PointerRouter>();
  router.push(ui::pointerEvent(ui::PointerEvent::Kind::Down, 1, Vec2(1700, 900)));
  router.push(ui::pointerEvent(ui::PointerEvent::Kind::Down, 2, Vec2(150, 900)));
}

void measure(benchmark::State& state, Runtime& rt, bool gl) {
  for (int i = 0; i < 30; ++i) rt.frame(1.f / 60.f);
  if (gl) glFinish();
  long before = tf::bench::allocationCount();
  for (auto _ : state) {
    rt.frame(1.f / 60.f);
    if (gl) glFinish();  // llvmpipe draws when flushed
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(tf::bench::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_HeadlessTouchFrame(benchmark::State& state) {
  Runtime rt(1);
  rt.log().setEcho(false);
  rt.provide(std::make_unique<ContentConfig>(ContentConfig{TF_CONTENT_DIR, {}}));
  installInput(rt);
  installUi(rt);
  buildScreen(rt, rt.newScene("Bench"));
  holdTwoFingers(rt);
  measure(state, rt, false);
}
BENCHMARK(BM_HeadlessTouchFrame)->Unit(benchmark::kMicrosecond);

void BM_OffscreenUiFrame(benchmark::State& state) {
  Runtime rt(1);
  rt.log().setEcho(false);
  rt.provide(std::make_unique<ContentConfig>(ContentConfig{TF_CONTENT_DIR, {}}));
  // The app's event pump drains the offscreen window's queue each frame, as in the game.
  SdlEvents& events = rt.provide(std::make_unique<SdlEvents>());
  installInput(rt, events.listen());
  rt.addSystem(std::make_unique<EventPump>(events));
  DisplayOptions options;
  options.mode = DisplayMode::Offscreen;
  options.width = 1280;
  options.height = 720;
  installRender(rt, options, events.listen());
  installUi(rt, events.listen());
  buildScreen(rt, rt.newScene("Bench"));
  holdTwoFingers(rt);
  measure(state, rt, true);
}
BENCHMARK(BM_OffscreenUiFrame)->Unit(benchmark::kMillisecond);

// The outfit shop alone, with its six grids built, idle on the gloves tab once the
// camera has settled; the rider's idle pose keeps playing. Without a store every key
// reads as missing, as on a fresh install.
void openOutfitShop(benchmark::State& state, DisplayMode mode) {
  Runtime rt(1);
  rt.log().setEcho(false);
  installContent(rt, TF_CONTENT_DIR);  // the template nests others, loaded through the asset cache
  SdlEvents& events = rt.provide(std::make_unique<SdlEvents>());
  installInput(rt, events.listen());
  rt.addSystem(std::make_unique<EventPump>(events));
  installTween(rt);
  installAnim(rt);
  installAudio(rt, AudioBackendKind::Null);
  DisplayOptions options;
  options.mode = mode;
  options.width = 1280;
  options.height = 720;
  installRender(rt, options, events.listen());
  installUi(rt, events.listen());
  registerBike(rt);  // the riders' paired pieces
  registerGarage(rt);
  Scene& scene = rt.newScene("Bench");
  Object* shop = instantiate(scene, *loadTemplate(rt, "templates/shop/OutfitShop"));
  rt.frame(1.f / 60.f);
  shop->getComponent<garage::PlayerSelectionInterface>()->SelectGloves_State();
  for (int i = 0; i < 120; ++i) rt.frame(1.f / 60.f);  // the camera's 1.5 s move
  measure(state, rt, mode != DisplayMode::Headless);
}

void BM_OutfitShopHeadlessFrame(benchmark::State& state) { openOutfitShop(state, DisplayMode::Headless); }
BENCHMARK(BM_OutfitShopHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_OutfitShopOffscreenFrame(benchmark::State& state) { openOutfitShop(state, DisplayMode::Offscreen); }
BENCHMARK(BM_OutfitShopOffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
