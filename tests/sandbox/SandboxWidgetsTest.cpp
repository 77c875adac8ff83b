// The Sandbox's panel: one of every widget, wired to the camera tour and the trophy.
#include <set>

#include "platform/anim/Animator.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "showcase/CameraTour.h"
#include "tests/sandbox/SandboxRun.h"

namespace tf::test {
namespace {

// Works the Sandbox's panel as a player would, by pressing objects or setting widget values, and
// then checks the effect on the camera tour and the trophy. Setup loads the scene, runs it briefly
// and keeps pointers to the tour and its camera, which stay usable only while that scene is
// loaded.
class SandboxWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.load()) << run.error;
    run.run(0.1);
    tour = run.scene().findFirst<CameraTour>();
    ASSERT_NE(tour, nullptr);
    camera = &tour->object();
  }
  template <class T>
  T& widget(const std::string& path) {
    // A missing object or component throws, which fails the test with the path in the message and
    // lets callers chain on the reference.
    T* c = run.object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no such widget");
    return *c;
  }

  SandboxRun run{RunMode::Headless};
  CameraTour* tour = nullptr;
  Object* camera = nullptr;
};

TEST_F(SandboxWidgets, ThePanelHoldsOneOfEveryWidget) {
  std::set<std::string> found;
  for (Component* c : run.scene().components())
    if (c->object().path().rfind("/Canvas/Panel/", 0) == 0) found.insert(c->className());
  for (const char* kind : {"Text", "Image", "Button", "Slider", "Toggle", "Dropdown", "InputField", "ScrollRect",
                           "GridLayoutGroup"})
    EXPECT_TRUE(found.count(kind)) << kind;
}

TEST_F(SandboxWidgets, NextStopMovesTheTourOnAndMakesTheTrophyCelebrate) {
  std::string why;
  ASSERT_TRUE(run.press("/Canvas/Panel/NextStop", why)) << why;
  run.run(0.1);
  // The tour was still holding at stop 0, so one press makes it head for stop 1.
  EXPECT_EQ(tour->heading(), 1);
  EXPECT_TRUE(widget<Animator>("/Trophy").isInState("Celebrate"));
  run.run(2);  // the celebration is 1.5 s, then back to hovering
  EXPECT_TRUE(widget<Animator>("/Trophy").isInState("Hover"));
}

TEST_F(SandboxWidgets, ThePaceSliderSetsTheTourPace) {
  widget<ui::Slider>("/Canvas/Panel/Pace").setValue(2.5f);
  EXPECT_FLOAT_EQ(tour->pace, 2.5f);
  widget<ui::Slider>("/Canvas/Panel/Pace").setValue(40);  // past the slider's end: its maximum
  EXPECT_FLOAT_EQ(tour->pace, widget<ui::Slider>("/Canvas/Panel/Pace").maxValue);
}

TEST_F(SandboxWidgets, TheTourToggleStopsTheCameraWhereItIs) {
  run.run(3);  // on the way to the second stop
  std::string why;
  ASSERT_TRUE(run.press("/Canvas/Panel/Tour", why)) << why;
  // The position is noted after these frames, so the halt has already taken effect.
  run.run(0.1);
  EXPECT_FALSE(widget<ui::Toggle>("/Canvas/Panel/Tour").isOn());
  EXPECT_FALSE(tour->touring);
  Vec3 held = camera->transform().position();
  run.run(5);
  EXPECT_LT(glm::length(camera->transform().position() - held), 1e-4f);
}

TEST_F(SandboxWidgets, TheStopDropDownSendsTheCameraToTheChosenStop) {
  auto& dropdown = widget<ui::Dropdown>("/Canvas/Panel/Stop");
  // Options and stops are paired by index, so their counts must agree. Value 3 is the fourth stop,
  // which the scene must have.
  ASSERT_EQ(dropdown.options.size(), tour->stops.size());
  dropdown.setValue(3);
  run.run(0.1);
  EXPECT_EQ(tour->heading(), 3);
  // With the frames above, this leaves about 0.3 s beyond one leg, which must be shorter than the
  // hold or the camera will have left again.
  run.run(tour->travelSeconds / tour->pace + 0.2);
  EXPECT_LT(glm::length(camera->transform().position() - tour->stops[3].position), 1e-3f);
}

TEST_F(SandboxWidgets, TheCollectionScrollsWithinItsWindow) {
  auto& scroll = widget<ui::ScrollRect>("/Canvas/Panel/Collection");
  ASSERT_TRUE(scroll.content);
  // Far more than the grid's height, so the scroll has to be clamped at its end.
  scroll.scrollBy(Vec2(0, 5000));
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1);
  EXPECT_GT(scroll.content->anchoredPosition.y, 0) << "the grid is taller than its window";
  scroll.scrollBy(Vec2(0, -5000));
  EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, 0);
}

}  // namespace
}  // namespace tf::test
