// The UI drawn over an offscreen frame: what shows, where, and in which order.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <memory>

#include "platform/app/EventPump.h"
#include "platform/app/SdlEvents.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Runtime.h"
#include "platform/input/Install.h"
#include "platform/render/Install.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Install.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/OffscreenUi.h"

namespace tf {
namespace {

constexpr int kW = 480, kH = 270;  // a quarter of the reference screen

// Renders real frames at a quarter of the reference size and checks single pixels. Elements and
// sample points are both given in reference units, and at() does the scaling.
class UiPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("tf_ui_picture_" + std::to_string(::getpid()));
    test::writeGreenSprite(root, "green.png");
    test::installOffscreenUi(rt, root, kW, kH);
    scene = &rt.newScene("Picture");
    canvas = &scene->createObject("Canvas");
    canvas->addComponent<ui::Canvas>();
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // An element by its canvas rectangle (reference units, y up).
  Object& element(const std::string& name, Vec2 min, Vec2 max, Object* parent = nullptr) {
    Object& o = scene->createObject(name, &(parent ? parent : canvas)->transform());
    auto* r = o.addComponent<ui::RectTransform>();
    // With the pivot at the corner as well, anchoredPosition is the lower-left corner and
    // sizeDelta the plain difference of the corners. For a child, min counts from the parent's
    // lower-left corner.
    r->anchorMin = r->anchorMax = r->pivot = Vec2(0, 0);
    r->anchoredPosition = min;
    r->sizeDelta = max - min;
    return o;
  }
  ui::Image& panel(const std::string& name, Vec2 min, Vec2 max, Color c, Object* parent = nullptr) {
    auto* i = element(name, min, max, parent).addComponent<ui::Image>();
    i->color = c;
    // Square corners keep the whole rectangle in the panel's colour.
    i->cornerRadius = 0;
    return *i;
  }
  // The pixel at a canvas point of the reference screen.
  Color at(const tf::Image& frame, Vec2 canvasPoint) {
    // Scales down and turns y over: canvas (400, 300) is pixel 400 * 480 / 1920 = 100 across and
    // (1080 - 300) * 270 / 1080 = 195 down.
    return frame.pixel(static_cast<int>(canvasPoint.x * kW / 1920), static_cast<int>((1080 - canvasPoint.y) * kH / 1080));
  }
  tf::Image draw() {
    rt.frame(1 / 60.f);
    return rt.service<Renderer>()->lastFrame();
  }

  std::filesystem::path root;
  Runtime rt{5};
  Scene* scene = nullptr;
  Object* canvas = nullptr;
};

TEST_F(UiPictureTest, PanelsSpritesAndTextShowWhereTheyAreLaidOut) {
  panel("Red", {100, 100}, {700, 500}, Color{0.9f, 0.1f, 0.1f, 1});
  auto& sprite = panel("Green", {1200, 100}, {1800, 500}, Color{1, 1, 1, 1});
  // The panel's own colour is white, so the green found at (1500, 300) has to come from the
  // sprite.
  sprite.sprite = rt.assets().load<ui::Sprite>("sprites/green.png");
  Object& hidden = panel("Blue", {800, 600}, {1100, 1000}, Color{0.1f, 0.1f, 0.9f, 1}).object();
  hidden.setActive(false);
  panel("Dark", {100, 650}, {1000, 1000}, Color{0.05f, 0.05f, 0.05f, 1});
  auto* label = element("Label", {100, 650}, {1000, 1000}).addComponent<ui::Text>();
  label->text = "TORQUE";
  label->fontSize = 200;
  label->color = Color{1, 1, 1, 1};

  tf::Image frame = draw();
  // With TF_UI_PICTURE set, the frame is also written to that path for a look by eye; unset,
  // getenv returns null and nothing is written.
  if (const char* out = std::getenv("TF_UI_PICTURE")) writePng(frame, out);
  ASSERT_EQ(frame.width, kW);
  Color red = at(frame, {400, 300}), green = at(frame, {1500, 300}), gap = at(frame, {950, 800});
  EXPECT_GT(red.r, 0.7f);
  EXPECT_LT(red.g, 0.3f);
  EXPECT_GT(green.g, 0.7f);
  EXPECT_LT(green.r, 0.3f);
  EXPECT_LT(gap.b, 0.3f) << "a hidden panel is not drawn";
  // The label's letters are bright on the dark panel; the panel shows between them.
  int bright = 0, dark = 0;
  // Walks along y = 825, the middle of the label, in steps of 4 units, which is one pixel of the
  // frame. Red above 0.6 counts as bright and below 0.15 as dark; the blended edges of the letters
  // in between add to neither.
  for (int x = 100; x < 1000; x += 4) {
    Color c = at(frame, {static_cast<float>(x), 825});
    (c.r > 0.6f ? bright : dark) += c.r > 0.6f || c.r < 0.15f;
  }
  EXPECT_GT(bright, 10);
  EXPECT_GT(dark, 10);
}

// Back spans x 200 to 1000 and Front starts at 900, so x = 950 lies in both. The samples at 600
// and 300 are inside the child and beside it.
TEST_F(UiPictureTest, ChildrenDrawOverTheirParentAndLaterSiblingsOverEarlierOnes) {
  Object& back = panel("Back", {200, 200}, {1000, 800}, Color{0.9f, 0.1f, 0.1f, 1}).object();
  panel("Child", {200, 200}, {600, 400}, Color{0.1f, 0.8f, 0.1f, 1}, &back);  // (400, 400)-(800, 600)
  panel("Front", {900, 200}, {1300, 800}, Color{0.1f, 0.1f, 0.9f, 1});
  tf::Image frame = draw();
  EXPECT_GT(at(frame, {600, 500}).g, 0.6f);   // the child over its parent
  EXPECT_GT(at(frame, {950, 500}).b, 0.6f);   // the later sibling over the earlier one
  EXPECT_GT(at(frame, {300, 300}).r, 0.6f);   // the parent elsewhere
}

// The bar is 1000 wide from x = 100, so 0.3 fills it up to 400: x = 250 is filled and 700 is not.
// The slider at 0.75 is filled up to 850, between its samples at 500 and 1000.
TEST_F(UiPictureTest, AFilledImageAndASliderShowTheirAmount) {
  auto& bar = panel("Fuel", {100, 100}, {1100, 300}, Color{0.1f, 0.8f, 0.1f, 1});
  bar.type = ui::ImageType::Filled;
  bar.fillAmount = 0.3f;
  auto* s = element("Volume", {100, 600}, {1100, 700}).addComponent<ui::Slider>();
  s->setValueWithoutNotify(0.75f);
  tf::Image frame = draw();
  EXPECT_GT(at(frame, {250, 200}).g, 0.6f);
  EXPECT_LT(at(frame, {700, 200}).g, 0.3f);
  Color filled = at(frame, {500, 650}), empty = at(frame, {1000, 650});
  EXPECT_GT(filled.r, 0.8f);  // the orange fill up to three quarters
  EXPECT_LT(empty.r, 0.5f);   // the grey track beyond the knob
}

// Uses SDL's real queue instead of dispatching to SdlEvents directly, so the pump has to fetch the
// events during rt.frame().
TEST_F(UiPictureTest, EventsInSdlsQueueReachTheUiThroughTheEventPump) {
  ui::Image& play = panel("Play", {760, 440}, {1160, 640}, Color{0.9f, 0.1f, 0.1f, 1});
  int clicks = 0;
  play.object().addComponent<ui::Button>()->onClick.addListener([&] { ++clicks; });
  auto push = [](Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 4;
    e.tfinger.x = x;
    e.tfinger.y = y;
    // SDL_PushEvent returns 1 when the event was queued. A failed ASSERT leaves just this lambda,
    // not the test.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  // The middle of the window is canvas (960, 540), inside Play; (0.1, 0.1) is canvas (192, 972),
  // outside it. Both taps are handled in the same frame and one click is counted.
  push(SDL_FINGERDOWN, 0.5f, 0.5f);
  push(SDL_FINGERUP, 0.5f, 0.5f);
  push(SDL_FINGERDOWN, 0.1f, 0.1f);  // beside the button
  push(SDL_FINGERUP, 0.1f, 0.1f);
  rt.frame(1 / 60.f);  // the first frame: the pump meets the drawable size only now
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(rt.quitRequested());
  // A quit event sets the flag when the pump handles it, hence the extra frame before the check.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  rt.frame(1 / 60.f);
  EXPECT_TRUE(rt.quitRequested());
}

}  // namespace
}  // namespace tf
