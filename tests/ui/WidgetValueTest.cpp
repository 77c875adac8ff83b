// The values widgets hold: always inside their range, announced only when they change.
#include "platform/ui/Dropdown.h"
#include "platform/core/Json.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

namespace tf {
namespace {

// Each row gives a range, a value to set and the exact float expected back. With whole numbers on,
// 3.6 comes back as 4 while 12 stops at 10. NaN must end at the minimum, and a range given
// backwards, 2..1, must settle on its minimum of 2.
TEST_F(UiFixture, ASliderClampsEveryValueToItsRange) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  const Case cases[] = {
      {0, 1, false, 0.4f, 0.4f},  {0, 1, false, 1.2f, 1.f},     {0, 1, false, -3.f, 0.f},
      {0.5f, 2, false, 0, 0.5f},  {-10, 10, true, 3.6f, 4.f},   {-10, 10, true, 12.f, 10.f},
      {0, 1, false, NAN, 0.f},    {2, 1, false, 5.f, 2.f},      {0, 1, false, INFINITY, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + " in " + std::to_string(c.min) + ".." + std::to_string(c.max));
    Object& o = element("Slider", {960, 540}, {600, 60});
    auto* s = o.addComponent<ui::Slider>();
    s->minValue = c.min;
    s->maxValue = c.max;
    s->wholeNumbers = c.whole;
    // The midpoint equals no row's expected result, so a setValue that did nothing would fail in
    // every row.
    s->setValueWithoutNotify(0.5f * (c.min + c.max));
    s->setValue(c.set);
    EXPECT_EQ(s->value(), c.expected);
  }
}

TEST_F(UiFixture, ASliderAnnouncesOnlyRealChangesWithTheClampedValue) {
  Object& o = element("Volume", {960, 540}, {600, 60});
  auto* s = o.addComponent<ui::Slider>();
  // Set silently, and before anything listens, so both logs hold only what setValue announces.
  s->setValueWithoutNotify(0.9f);
  s->onValueChanged.calls = {call("TakeFloat")};
  std::vector<float> heard;
  s->onValueChanged.addListener([&](float v) { heard.push_back(v); });
  // The sum is 1.1, so what is announced must be the clamped 1, not the number passed in.
  s->setValue(0.9f + 0.2f);  // the settings panel's plus button
  s->setValue(1.5f);         // already at the top: no change
  s->setValue(0.25f);
  EXPECT_EQ(heard, (std::vector<float>{1.f, 0.25f}));
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"TakeFloat 1.000000", "TakeFloat 0.250000"}));
}

TEST_F(UiFixture, AValueFromContentOutsideTheRangeIsClampedWhenTheSliderWakes) {
  // Both fields are read before endBatch, so the clamp checked after it works with the new
  // maximum: 7.5 against 2 gives 2, and writing the field back gives 2 as well.
  scene->beginBatch();
  Object& o = element("Volume", {960, 540}, {600, 60});
  auto* s = o.addComponent<ui::Slider>();
  const ClassInfo* info = rt.types().find(typeid(ui::Slider));
  ASSERT_NE(info, nullptr);
  NullFieldReader reader;
  info->field("maxValue")->read(s, Json(2.0), reader);
  info->field("value")->read(s, Json(7.5), reader);
  scene->endBatch();
  EXPECT_EQ(s->value(), 2.f);
  EXPECT_EQ(info->field("value")->write(s), Json(2.0));
}

TEST_F(UiFixture, ToggleAndDropdownAnnounceChangesOnly) {
  auto* t = element("Tilt", {960, 540}, {80, 80}).addComponent<ui::Toggle>();
  t->onValueChanged.calls = {call("TakeBool")};
  // A new toggle is off, so this must stay silent; of the three calls only the first setIsOn(true)
  // is a change.
  t->setIsOn(false);
  t->setIsOn(true);
  t->setIsOn(true);
  auto* d = element("Quality", {960, 300}, {400, 80}).addComponent<ui::Dropdown>();
  d->options = {"Low", "Medium", "High"};
  d->onValueChanged.calls = {call("Take")};
  d->setValue(0);
  d->setValue(2);
  d->setValue(9);  // clamped to the last entry, already chosen
  // Clamps to entry 0, a real change from 2, so it is heard as "Take 0".
  d->setValue(-1);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"TakeBool on", "Take 2", "Take 0"}));
  EXPECT_EQ(d->caption(), "Low");
}

TEST_F(UiFixture, AnInputFieldEditsWholeCharactersWithinItsLimit) {
  auto* f = element("Name", {960, 540}, {600, 100}).addComponent<ui::InputField>();
  f->characterLimit = 5;
  f->onEndEdit.calls = {call("TakeText")};
  ASSERT_TRUE(f->focus());
  // In UTF-8 ë takes two bytes and ™ three, so the full text "Zoë™x" is five characters in eight
  // bytes. A limit counted in bytes would cut it short.
  f->type("Zoë");
  f->type("™x");  // the limit counts characters, not bytes
  f->type("y");
  EXPECT_EQ(f->text, "Zoë™x");
  f->backspace();
  f->backspace();
  EXPECT_EQ(f->text, "Zoë");
  // Must remove both bytes of ë at once; taking one would leave broken UTF-8 behind the "Zo".
  f->backspace();
  EXPECT_EQ(f->text, "Zo");
  f->endEdit();
  EXPECT_FALSE(f->focused());
  f->type("ignored");  // typing goes nowhere once the edit has ended
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"TakeText Zo"}));
}

TEST_F(UiFixture, FocusingASecondFieldEndsTheFirstEdit) {
  auto* a = element("A", {960, 700}, {600, 100}).addComponent<ui::InputField>();
  auto* b = element("B", {960, 400}, {600, 100}).addComponent<ui::InputField>();
  a->onEndEdit.calls = {call("TakeText")};
  a->focus();
  a->type("first");
  // Nothing calls endEdit on the first field: taking the focus must end its edit and send its
  // text, exactly once.
  b->focus();
  EXPECT_FALSE(a->focused());
  EXPECT_TRUE(b->focused());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"TakeText first"}));
}

}  // namespace
}  // namespace tf
