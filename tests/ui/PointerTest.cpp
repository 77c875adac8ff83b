// Fingers and the mouse reach the topmost element under them; handlers run at the
// UI-events step of the frame.
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace tf {
namespace {

using Kind = ui::PointerEvent::Kind;

// The tests tell buttons apart by the operation each one leaves in recorder->calls.
class PointerTest : public UiFixture {
 protected:
  // The Image makes the button hittable, since pictures take raycasts until raycastTarget is
  // switched off. op has to be a name that Recorder registers; an unknown one is logged and
  // records nothing.
  ui::Button& button(const std::string& name, Vec2 center, Vec2 size, const char* op, Object* parent = nullptr) {
    Object& o = element(name, center, size, parent);
    o.addComponent<ui::Image>();
    auto* b = o.addComponent<ui::Button>();
    b->onClick.calls = {call(op)};
    return *b;
  }
};

// Under spans x 760 to 1160 and Over x 900 to 1100, so x = 1000 lies in both and x = 800 in Under
// alone. One entry per tap shows that a hit is not passed on.
TEST_F(PointerTest, ATapReachesOnlyTheTopmostTarget) {
  button("Under", {960, 540}, {400, 200}, "A");
  button("Over", {1000, 540}, {200, 100}, "B");
  tap({1000, 540});  // inside both: the later sibling is drawn on top
  tap({800, 540});   // only inside the lower one
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"B", "A"}));
}

// The cover has the button's rectangle and is created after it, so it lies on top. Bare, it lets
// touches through; setUp adds what decides. A locked button still swallows the tap instead of
// handing it down.
TEST_F(PointerTest, WhatSitsOnTopDecidesWhetherATapGetsThrough) {
  struct Case {
    const char* name;
    std::function<void(Object& cover)> setUp;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"a label lets touches through", [](Object& o) { o.addComponent<ui::Text>()->text = "Play"; }, {"A"}},
      {"a picture blocks them", [](Object& o) { o.addComponent<ui::Image>(); }, {}},
      {"a picture that is no raycast target does not",
       [](Object& o) { o.addComponent<ui::Image>()->raycastTarget = false; }, {"A"}},
      {"a disabled picture does not", [](Object& o) { o.addComponent<ui::Image>()->setEnabled(false); }, {"A"}},
      {"a locked button blocks them",
       [](Object& o) {
         o.addComponent<ui::Image>();
         o.addComponent<ui::Button>()->interactable = false;
       },
       {}},
      {"a hidden panel does not",
       [](Object& o) {
         o.addComponent<ui::Image>();
         o.setActive(false);
       },
       {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->calls.clear();
    ui::Button& under = button("Under", {960, 540}, {400, 200}, "A");
    Object& cover = element("Cover", {960, 540}, {400, 200});
    c.setUp(cover);
    tap({960, 540});
    EXPECT_EQ(recorder->calls, c.calls);
    scene->destroyImmediate(cover);
    scene->destroyImmediate(under.object());
  }
}

// Ok is created before Play in the same place, so the order of the buttons alone would favour
// Play; sortingOrder 10 lifts the popup canvas above the fixture's.
TEST_F(PointerTest, AHigherCanvasTakesThePointerFirst) {
  Object& popup = scene->createObject("Popup");
  popup.addComponent<ui::Canvas>()->sortingOrder = 10;
  button("Ok", {960, 540}, {300, 100}, "B", &popup);
  button("Play", {960, 540}, {300, 100}, "A");
  tap({960, 540});
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"B"}));
}

// Play spans x 810 to 1110, so x = 1500 is well outside. The first finger lifts out there; the
// second stays on the button but ends in Cancel. Neither counts as a click.
TEST_F(PointerTest, AClickNeedsTheFingerToLiftOverTheSameButton) {
  ui::Button& b = button("Play", {960, 540}, {300, 100}, "A");
  pointer(Kind::Down, {960, 540});
  rt.frame(1 / 60.f);
  EXPECT_TRUE(b.pressed());
  pointer(Kind::Move, {1500, 900});
  pointer(Kind::Up, {1500, 900});
  rt.frame(1 / 60.f);
  EXPECT_FALSE(b.pressed());
  pointer(Kind::Down, {960, 540}, 2);
  pointer(Kind::Cancel, {960, 540}, 2);
  rt.frame(1 / 60.f);
  EXPECT_TRUE(recorder->calls.empty());
}

// A component that notes what it saw of the recorder in its update.
class Watcher : public Component {
 public:
  // Must be set before the first frame, because update() reads through it.
  Recorder* recorder = nullptr;
  size_t seen = 0;
  static void describe(ClassBuilder<Watcher>&) {}

 protected:
  void update() override { seen = recorder->calls.size(); }
};

// Down and Up are queued together and handled in one frame. The watcher counts 1 if the click ran
// earlier in that frame; had the updates come first it would count 0.
TEST_F(PointerTest, ClickHandlersRunBeforeTheFramesUpdates) {
  rt.types().add<Watcher>("Watcher");
  button("Play", {960, 540}, {300, 100}, "A");
  auto* w = scene->createObject("Watcher").addComponent<Watcher>();
  w->recorder = recorder;
  pointer(Kind::Down, {960, 540});
  pointer(Kind::Up, {960, 540});
  EXPECT_TRUE(recorder->calls.empty());  // nothing happens outside a frame
  rt.frame(1 / 60.f);
  EXPECT_EQ(w->seen, 1u);
}

// The value is the finger's place along the slider: (960 - 460) / 1000 = 0.5 and (560 - 460) /
// 1000 = 0.1, while 2000 is cut to 1. A drag begun on the slider goes on after the finger leaves
// it.
TEST_F(PointerTest, DraggingASliderFollowsTheFingerWithinTheRange) {
  Object& o = element("Volume", {960, 540}, {1000, 80});  // x from 460 to 1460
  auto* s = o.addComponent<ui::Slider>();
  s->onValueChanged.calls = {call("TakeFloat")};
  pointer(Kind::Down, {960, 540});
  rt.frame(1 / 60.f);
  EXPECT_NEAR(s->value(), 0.5f, 1e-5f);
  pointer(Kind::Move, {2000, 900});  // far past the end, and off the slider
  rt.frame(1 / 60.f);
  EXPECT_EQ(s->value(), 1.f);
  pointer(Kind::Move, {560, 540});
  pointer(Kind::Up, {560, 540});
  rt.frame(1 / 60.f);
  EXPECT_NEAR(s->value(), 0.1f, 1e-5f);
  // One report per change: 0.5, 1 and 0.1. The Up repeats the position of the Move before it and
  // adds none.
  EXPECT_EQ(recorder->calls.size(), 3u);
}

// Entries are as tall as the closed box, 100 units, so the third covers y 450 to 550 and a tap at
// 500 picks index 2.
TEST_F(PointerTest, ADropdownOpensOnATapAndTakesTheEntryTappedNext) {
  Object& o = element("Quality", {960, 800}, {400, 100});  // entries hang below: 700, 600, 500
  auto* d = o.addComponent<ui::Dropdown>();
  d->options = {"Low", "Medium", "High"};
  d->onValueChanged.calls = {call("Take")};
  // Created after the dropdown, so sibling order alone would give it the tap; the open list has to
  // come before its siblings.
  button("Behind", {960, 500}, {400, 100}, "A");  // covered by the open list's last entry
  tap({960, 800});
  EXPECT_TRUE(d->expanded());
  tap({960, 500});
  EXPECT_FALSE(d->expanded());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Take 2"}));
  button("Below", {960, 300}, {400, 100}, "B");
  tap({960, 800});
  tap({960, 300});  // elsewhere: closes without choosing, and presses nothing there
  EXPECT_FALSE(d->expanded());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Take 2"}));
  tap({960, 300});  // with the list closed the button takes it
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Take 2", "B"}));
}

// Text and keys enter through SdlEvents and go to the focused field. Return ends the edit, which
// drops the focus and reports the finished text once.
TEST_F(PointerTest, TypedTextGoesToTheFocusedFieldUntilReturn) {
  auto* f = element("Name", {960, 540}, {600, 100}).addComponent<ui::InputField>();
  f->onEndEdit.calls = {call("TakeText")};
  SdlEvents& events = *rt.service<SdlEvents>();
  auto text = [&](const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", s);
    events.dispatch(e);
  };
  auto key = [&](SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    events.dispatch(e);
  };
  text("lost");  // nothing focused yet
  tap({960, 540});
  EXPECT_TRUE(f->focused());
  text("Ann");
  // In UTF-8 this letter takes two bytes; Backspace has to remove both, or a stray byte would
  // remain before the final a.
  text("é");
  key(SDLK_BACKSPACE);
  text("a");
  key(SDLK_RETURN);
  rt.frame(1 / 60.f);
  EXPECT_EQ(f->text, "Anna");
  EXPECT_FALSE(f->focused());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"TakeText Anna"}));
}

// The view spans y 390 to 690 and Row starts at 590 to 690. Dragging from 640 to 760 lifts the
// content by 120 and Row with it. The press that began on Row is given up for the scroll.
TEST_F(PointerTest, DraggingInAScrollViewScrollsInsteadOfPressing) {
  Object& view = element("View", {960, 540}, {400, 300});
  Object& content = scene->createObject("Content", &view.transform());
  auto* c = content.addComponent<ui::RectTransform>();
  // Anchored along the view's top edge with the pivot at the top: the width follows the view, and
  // a positive anchoredPosition.y moves the content up.
  c->anchorMin = Vec2(0, 1);
  c->anchorMax = Vec2(1, 1);
  c->pivot = Vec2(0.5f, 1);
  c->sizeDelta = Vec2(0, 1000);
  view.addComponent<ui::ScrollRect>()->content = c;
  ui::Button& b = button("Row", {200, -50}, {400, 100}, "A", &content);
  // element() anchors to the parent's lower-left corner; with the upper-left instead, (200, -50)
  // is the centre of the content's first 100 units.
  b.object().getComponent<ui::RectTransform>()->anchorMin = Vec2(0, 1);
  b.object().getComponent<ui::RectTransform>()->anchorMax = Vec2(0, 1);
  pointer(Kind::Down, {960, 640});
  pointer(Kind::Move, {960, 700});
  pointer(Kind::Move, {960, 760});
  pointer(Kind::Up, {960, 760});
  rt.frame(1 / 60.f);
  EXPECT_FLOAT_EQ(c->anchoredPosition.y, 120);
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_FALSE(b.pressed());
  // The row now sits above the window (710 to 810): out there it cannot be touched.
  tap({960, 750});
  EXPECT_TRUE(recorder->calls.empty());
}

// Two notches move the content by 180, thus 90 per notch. Five notches back would be 450, more
// than was scrolled, so the position stops at 0.
TEST_F(PointerTest, TheMouseWheelScrollsTheViewUnderTheMouse) {
  Object& view = element("View", {960, 540}, {400, 300});
  view.addComponent<ui::Image>();
  Object& content = scene->createObject("Content", &view.transform());
  auto* c = content.addComponent<ui::RectTransform>();
  c->anchorMin = Vec2(0, 1);
  c->anchorMax = Vec2(1, 1);
  c->pivot = Vec2(0.5f, 1);
  c->sizeDelta = Vec2(0, 1000);
  view.addComponent<ui::ScrollRect>()->content = c;
  SdlEvents& events = *rt.service<SdlEvents>();
  auto moveTo = [&](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    events.dispatch(e);
  };
  // The wheel event is given no position, so the last motion event decides which view scrolls;
  // moveTo has to come first.
  auto wheel = [&](int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    events.dispatch(e);
  };
  moveTo(100, 100);  // outside the view: the wheel does nothing
  wheel(-2);
  rt.frame(1 / 60.f);
  EXPECT_EQ(c->anchoredPosition.y, 0);
  moveTo(960, 540);
  wheel(-2);  // towards the user: further down the list
  rt.frame(1 / 60.f);
  EXPECT_EQ(c->anchoredPosition.y, 180);
  wheel(5);
  rt.frame(1 / 60.f);
  EXPECT_EQ(c->anchoredPosition.y, 0);
}

// SDL can repeat a touch as a mouse event and a click as a touch, marked SDL_TOUCH_MOUSEID and
// SDL_MOUSE_TOUCHID. Events so marked are ignored, so of the three down and up pairs the middle
// one alone clicks.
TEST_F(PointerTest, AMouseClickCountsOnceWhateverSdlSynthesises) {
  button("Play", {960, 540}, {300, 100}, "A");
  SdlEvents& events = *rt.service<SdlEvents>();
  auto mouse = [&](Uint32 type, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 960;
    e.button.y = 540;
    events.dispatch(e);
  };
  mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
  mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID);
  rt.frame(1 / 60.f);
  EXPECT_TRUE(recorder->calls.empty());
  mouse(SDL_MOUSEBUTTONDOWN, 0);
  mouse(SDL_MOUSEBUTTONUP, 0);
  // The same click again as the synthetic finger a phone may add: not a second click.
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = SDL_MOUSE_TOUCHID;
    e.tfinger.x = e.tfinger.y = 0.5f;
    events.dispatch(e);
  }
  rt.frame(1 / 60.f);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace tf
