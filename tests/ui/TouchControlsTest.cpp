// The on-screen riding controls from content report as keys, one finger each.
#include "platform/content/ContentFiles.h"
#include "platform/content/Template.h"
#include "platform/input/Input.h"
#include "platform/ui/TouchControl.h"
#include "platform/ui/UiTree.h"
#include "tests/ui/UiFixture.h"

namespace tf {
namespace {

// What a bike controller would see of the keys during a frame's update.
class KeyWatcher : public Component {
 public:
  // Names of the keys that changed in the latest update, separated by spaces and empty if none
  // did.
  std::string pressed, released;
  static void describe(ClassBuilder<KeyWatcher>&) {}

 protected:
  // The strings are rebuilt on each update, so they show one frame's changes. Names follow the
  // order of this key list, not that of the touches: throttle and lean back read "Up Left"
  // whichever finger came first.
  void update() override {
    Input& in = *runtime().service<Input>();
    pressed.clear();
    released.clear();
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Escape}) {
      if (in.pressedThisFrame(k)) pressed += std::string(pressed.empty() ? "" : " ") + keyName(k);
      if (in.releasedThisFrame(k)) released += std::string(released.empty() ? "" : " ") + keyName(k);
    }
  }
};

// Fingers enter as SDL events. held() tells which keys are down after the frame, while the watcher
// tells which went down or up during it.
class TouchControlsTest : public UiFixture {
 protected:
  void SetUp() override {
    rt.provide(std::make_unique<ContentConfig>(ContentConfig{TF_CONTENT_DIR, {}}));
    // touchPoint() divides by the same kScreen, so the layout and the finger positions agree on
    // the screen size.
    rt.service<ui::UiScreen>()->sizePx = kScreen;  // a wide phone
    controls = instantiate(*scene, *loadTemplate(rt, "templates/RidingControls"));
    ASSERT_NE(controls, nullptr);
    rt.types().add<KeyWatcher>("KeyWatcher");
    watcher = scene->createObject("Bike").addComponent<KeyWatcher>();
  }

  // Where a finger goes to touch a control, in SDL's 0..1 touch coordinates.
  Vec2 touchPoint(const std::string& name) {
    Object* o = controls->transform().find(name) ? &controls->transform().find(name)->object() : nullptr;
    EXPECT_NE(o, nullptr) << name;
    ui::Canvas* c = controls->getComponent<ui::Canvas>();
    // Goes from the control's centre in canvas units to screen pixels and then to a share of the
    // screen: pixel (1200, 540) becomes (0.5, 0.5).
    return ui::toScreen(*c, o->getComponent<ui::RectTransform>()->rect().center()) / kScreen;
  }

  void finger(Uint32 type, SDL_FingerID id, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    // A plain touch device; SDL_MOUSE_TOUCHID would mark the finger as a copy of the mouse.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x;
    e.tfinger.y = at.y;
    rt.service<SdlEvents>()->dispatch(e);
  }

  std::string held() {
    std::string out;
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Escape})
      if (input().held(k)) out += std::string(out.empty() ? "" : " ") + keyName(k);
    return out;
  }
  Input& input() { return *rt.service<Input>(); }

  static constexpr Vec2 kScreen{2400, 1080};
  Object* controls = nullptr;
  KeyWatcher* watcher = nullptr;
};

// Each finger id holds the control it is on, and moving it changes its key without a lift.
TEST_F(TouchControlsTest, TwoFingersHoldThrottleAndLeanTogether) {
  finger(SDL_FINGERDOWN, 11, touchPoint("Throttle"));
  finger(SDL_FINGERDOWN, 12, touchPoint("LeanBack"));
  rt.frame(1 / 60.f);
  EXPECT_EQ(held(), "Up Left");
  EXPECT_EQ(watcher->pressed, "Up Left");

  // No new events: the keys stay held, but the press was news for the first frame alone.
  rt.frame(1 / 60.f);
  EXPECT_EQ(held(), "Up Left");
  EXPECT_EQ(watcher->pressed, "");

  // Sliding off the throttle lets go of it; the other finger keeps leaning.
  finger(SDL_FINGERMOTION, 11, Vec2(0.5f, 0.5f));
  rt.frame(1 / 60.f);
  EXPECT_EQ(held(), "Left");
  EXPECT_EQ(watcher->released, "Up");

  // Moving straight from one lean control to the other lets go of Left and takes Right.
  finger(SDL_FINGERMOTION, 12, touchPoint("LeanForward"));
  rt.frame(1 / 60.f);
  EXPECT_EQ(held(), "Right");
  finger(SDL_FINGERUP, 12, touchPoint("LeanForward"));
  // This finger already left the throttle, so its lift releases nothing more and released reads
  // just "Right".
  finger(SDL_FINGERUP, 11, Vec2(0.5f, 0.5f));
  rt.frame(1 / 60.f);
  EXPECT_EQ(held(), "");
  EXPECT_EQ(watcher->released, "Right");
}

// held() is compared as a whole string, so a control that also set a second key would fail. The
// finger lifts before the next control, which lets id 5 be used again.
TEST_F(TouchControlsTest, EveryControlReportsItsOwnKey) {
  const std::pair<const char*, const char*> cases[] = {
      {"Throttle", "Up"}, {"Brake", "Down"}, {"LeanBack", "Left"}, {"LeanForward", "Right"}, {"Pause", "Escape"}};
  for (auto [control, key] : cases) {
    SCOPED_TRACE(control);
    finger(SDL_FINGERDOWN, 5, touchPoint(control));
    rt.frame(1 / 60.f);
    EXPECT_EQ(held(), key);
    finger(SDL_FINGERUP, 5, touchPoint(control));
    rt.frame(1 / 60.f);
    EXPECT_EQ(held(), "");
  }
}

// Down and Up arrive before the same frame. The update has to see both changes, although the key
// is no longer held when the frame ends; otherwise a short tap would be lost.
TEST_F(TouchControlsTest, AQuickTapWithinOneFrameStillShowsItsPress) {
  finger(SDL_FINGERDOWN, 3, touchPoint("Pause"));
  finger(SDL_FINGERUP, 3, touchPoint("Pause"));
  rt.frame(1 / 60.f);
  EXPECT_EQ(watcher->pressed, "Escape");
  EXPECT_EQ(watcher->released, "Escape");
  EXPECT_FALSE(input().held(Key::Escape));
}

// The finger sends no event after its Down. Hiding the controls releases Up, and showing them
// again holds it once more, because the finger still rests on the throttle.
TEST_F(TouchControlsTest, HidingTheControlsReleasesTheirKeys) {
  finger(SDL_FINGERDOWN, 1, touchPoint("Throttle"));
  rt.frame(1 / 60.f);
  ASSERT_EQ(held(), "Up");
  controls->setActive(false);  // the crash hides the controls under the resting thumb
  rt.frame(1 / 60.f);
  EXPECT_EQ(held(), "");
  controls->setActive(true);
  rt.frame(1 / 60.f);
  EXPECT_EQ(held(), "Up");
}

// Holds are kept apart by source, and a key stays down while one source still holds it. Lifting
// the finger therefore ends the touch hold without a release being reported.
TEST_F(TouchControlsTest, ATouchReleaseLeavesAKeyboardHoldOfTheSameKey) {
  input().setKey(Key::Up, true, KeySource::Keyboard);
  finger(SDL_FINGERDOWN, 1, touchPoint("Throttle"));
  rt.frame(1 / 60.f);
  finger(SDL_FINGERUP, 1, touchPoint("Throttle"));
  rt.frame(1 / 60.f);
  EXPECT_TRUE(input().held(Key::Up));
  EXPECT_EQ(watcher->released, "");
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Reading 9 into the key field throws FieldError. The touch afterwards lands in the middle of the
// control, and the loop checks that Down, Left, Right and Escape stay up.
TEST_F(UiFixture, AControlWithAKeyNumberOutsideTheListIsRefusedAndReportsNothing) {
  scene->beginBatch();
  Object& o = element("Odd", {960, 540}, {400, 400});
  auto* c = o.addComponent<ui::TouchControl>();
  NullFieldReader reader;
  // Content cannot name a key past the list.
  EXPECT_THROW(rt.types().find(typeid(ui::TouchControl))->field("key")->read(c, Json(9), reader), FieldError);
  scene->endBatch();
  pointer(ui::PointerEvent::Kind::Down, {960, 540});
  rt.frame(1 / 60.f);
  for (Key k : {Key::Down, Key::Left, Key::Right, Key::Escape}) EXPECT_FALSE(rt.service<Input>()->held(k));
}

}  // namespace
}  // namespace tf
