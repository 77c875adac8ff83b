// Pressing elements by path, as the script player does.
#include "platform/ui/Dropdown.h"
#include "platform/core/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Press.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

namespace tf {
namespace {

using ::testing::HasSubstr;

// The calls run inside pressUiElement, without a frame. They follow the order of the list, Take
// runs twice because it is listed twice, and without a stored argument it receives 0. A listener
// added in code runs once per press.
TEST_F(UiFixture, PressingAButtonByPathRunsItsCallsInOrder) {
  Object& panel = element("Panel", {960, 540}, {800, 600});
  // Positions count from the parent's lower-left corner, here (560, 240), so Play's centre lands
  // at (1520, 780), beyond the panel's right edge at 1360. A press by path does no hit test, so
  // this does not matter.
  Object& play = element("Play", {960, 540}, {300, 120}, &panel);
  auto* b = play.addComponent<ui::Button>();
  b->onClick.calls = {call("B"), call("Take", 7), call("A"), call("Take")};
  int listened = 0;
  b->onClick.addListener([&] { ++listened; });

  Object* found = scene->find("/Canvas/Panel/Play");
  ASSERT_EQ(found, &play);
  std::string error;
  EXPECT_TRUE(pressUiElement(*found, error)) << error;
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"B", "Take 7", "A", "Take 0"}));
  EXPECT_EQ(listened, 1);
}

// A refusal returns false, puts the reason with the element's path or state into error, and leaves
// the recorder empty. The hidden panel is reported as the cause even though the button itself is
// still active.
TEST_F(UiFixture, RefusedPressesSayWhyAndCallNothing) {
  struct Case {
    const char* name;
    std::function<void(Object& panel, Object& button, ui::Button& b)> setUp;
    const char* reason;
  };
  const Case cases[] = {
      {"not interactable", [](Object&, Object&, ui::Button& b) { b.interactable = false; }, "not interactable"},
      {"hidden panel", [](Object& p, Object&, ui::Button&) { p.setActive(false); }, "inside the hidden panel /Canvas/Panel"},
      {"hidden button", [](Object&, Object& o, ui::Button&) { o.setActive(false); }, "/Canvas/Panel/Go is hidden"},
      {"disabled component", [](Object&, Object&, ui::Button& b) { b.setEnabled(false); }, "Button of /Canvas/Panel/Go is disabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh scene, so the fixture's pointers have to be set again:
    // element() parents to canvasObject and call() targets recorder.
    rt.newScene();
    scene = rt.scene();
    canvasObject = &scene->createObject("Canvas");
    canvasObject->addComponent<ui::Canvas>();
    recorder = scene->createObject("Recorder").addComponent<Recorder>();
    Object& panel = element("Panel", {960, 540}, {800, 600});
    Object& go = element("Go", {960, 540}, {300, 120}, &panel);
    auto* b = go.addComponent<ui::Button>();
    b->onClick.calls = {call("A")};
    c.setUp(panel, go, *b);
    std::string error;
    EXPECT_FALSE(pressUiElement(go, error));
    EXPECT_THAT(error, HasSubstr(c.reason));
    EXPECT_TRUE(recorder->calls.empty());
  }
}

TEST_F(UiFixture, PressingSomethingThatIsNotAWidgetIsRefused) {
  Object& label = element("Label", {960, 540}, {300, 120});
  std::string error;
  EXPECT_FALSE(pressUiElement(label, error));
  EXPECT_THAT(error, HasSubstr("/Canvas/Label has no Button"));
}

// TakeBool has no stored argument and receives the toggle's new state, on and then off. Take has 3
// stored, which replaces the state in both presses.
TEST_F(UiFixture, PressingAToggleFlipsItAndPassesTheNewState) {
  Object& o = element("Sound", {960, 540}, {100, 100});
  auto* t = o.addComponent<ui::Toggle>();
  t->onValueChanged.calls = {call("TakeBool"), call("Take", 3)};
  std::string error;
  ASSERT_TRUE(pressUiElement(o, error)) << error;
  EXPECT_TRUE(t->isOn());
  ASSERT_TRUE(pressUiElement(o, error)) << error;
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"TakeBool on", "Take 3", "TakeBool off", "Take 3"}));
}

TEST_F(UiFixture, ACallWhoseTargetIsGoneIsLoggedAndTheRestStillRun) {
  Object& other = scene->createObject("Doomed");
  other.addComponent<Recorder>();
  Object& o = element("Go", {960, 540}, {300, 120});
  auto* b = o.addComponent<ui::Button>();
  // Three calls in a row: a target about to be destroyed, an operation that Recorder does not
  // register, and a good one. The first two are logged and skipped, and the press still succeeds.
  b->onClick.calls = {{ObjectRef(other), "A", nullptr}, call("Missing"), call("B")};
  // The frame after this completes the removal, so the press finds the target gone.
  scene->destroy(other);
  rt.frame(1 / 60.f);
  std::string error;
  ASSERT_TRUE(pressUiElement(o, error));
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"B"}));
  EXPECT_TRUE(rt.log().contains("Button /Canvas/Go: the target of A is gone"));
  EXPECT_TRUE(rt.log().contains("no component of /Recorder has the operation Missing"));
}

TEST_F(UiFixture, PressingAnInputFieldFocusesItForTyping) {
  Object& o = element("Name", {960, 540}, {600, 100});
  auto* f = o.addComponent<ui::InputField>();
  std::string error;
  ASSERT_TRUE(pressUiElement(o, error)) << error;
  EXPECT_TRUE(f->focused());
  // Locking and ending the edit come before the second press, so a field without focus afterwards
  // shows that the refused press did not focus it again.
  f->interactable = false;
  f->endEdit();
  EXPECT_FALSE(pressUiElement(o, error));
  EXPECT_FALSE(f->focused());
}

TEST_F(UiFixture, ADropdownWithoutOptionsCannotBePressed) {
  Object& o = element("Quality", {960, 540}, {400, 100});
  auto* d = o.addComponent<ui::Dropdown>();
  std::string error;
  EXPECT_FALSE(pressUiElement(o, error));
  EXPECT_THAT(error, HasSubstr("no options"));
  d->options = {"Low", "High"};
  EXPECT_TRUE(pressUiElement(o, error)) << error;
  EXPECT_TRUE(d->expanded());
}

// Focus is shared between widgets: selecting one takes it from the other, whether through select()
// or through a press.
TEST_F(UiFixture, OneWidgetAtATimeHasTheFocus) {
  auto* gloves = element("Gloves", {500, 900}, {200, 100}).addComponent<ui::Button>();
  auto* boots = element("Boots", {800, 900}, {200, 100}).addComponent<ui::Button>();
  EXPECT_FALSE(gloves->isSelected());
  gloves->select();
  EXPECT_TRUE(gloves->isSelected());
  // A tap, unlike select(), needs something to hit; the picture provides it.
  boots->object().addComponent<ui::Image>();
  tap({800, 900});  // a press moves the focus
  EXPECT_TRUE(boots->isSelected());
  EXPECT_FALSE(gloves->isSelected());
}

}  // namespace
}  // namespace tf
