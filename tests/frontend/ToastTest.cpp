// Toasts: where each position puts the panel and how long each time keeps it.
#include "frontend/ToastMessage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/frontend/MenuFixture.h"

namespace tf {
namespace {

struct ToastTest : MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    scene = &rt.newScene("Toasts");
  }
};

// Each row is finished before the next begins: the last check finds no toast left, so the count of
// 1 in the following row can only be that row's own toast.
TEST_F(ToastTest, EachPositionAndTimePlacesAndRemovesTheToast) {
  using P = ToastMessage::Position;
  using T = ToastMessage::Time;
  // anchor is a fraction of the parent and placed is the offset from it. The top toast therefore
  // has a negative y, 100 down from the upper edge, while the bottom one goes 100 up from the
  // lower edge.
  struct Case {
    P position;
    T time;
    Vec2 anchor, placed;
    float seconds;
  } cases[] = {
      {P::top, T::threeSecond, {0.5f, 1}, {0.5f, -100}, 3},
      {P::bottom, T::twoSecond, {0.5f, 0}, {0.5f, 100}, 2},
      {P::Middle, T::oneSecond, {0.5f, 0.5f}, {0.5f, 100}, 1},
      {P::Middle, T::twoSecond, {0.5f, 0.5f}, {0.5f, 100}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumNames<P>::names()[static_cast<size_t>(c.position)] + " " + EnumNames<T>::names()[static_cast<size_t>(c.time)]);
    Object* shown = ToastMessage::ShowMessage(rt, "x", c.position, c.time);
    ASSERT_NE(shown, nullptr);
    Object& panel = shown->transform().children().at(0)->object();
    auto* rect = panel.getComponent<ui::RectTransform>();
    EXPECT_EQ(rect->anchorMin, c.anchor);
    EXPECT_EQ(rect->anchorMax, c.anchor);
    EXPECT_EQ(rect->anchoredPosition, c.placed);
    EXPECT_EQ(panel.transform().children().at(0)->object().getComponent<ui::Text>()->text, "x");
    // The two checks close in on the lifetime from both sides: a three second toast must still be
    // there at 2.95 s and be gone at 3.05 s.
    simulate(c.seconds - 0.05f);
    EXPECT_EQ(toastCount(), 1);
    simulate(0.1f);
    EXPECT_EQ(toastCount(), 0);
  }
}

TEST_F(ToastTest, ASecondToastOverlapsTheFirstAndTheTemplateStaysAsItWas) {
  ToastMessage::ShowMessage(rt, "first", ToastMessage::Position::top, ToastMessage::Time::threeSecond);
  simulate(1);
  Object* second = ToastMessage::ShowMessage(rt, "second", ToastMessage::Position::bottom, ToastMessage::Time::oneSecond);
  EXPECT_EQ(toastCount(), 2);
  // By now 2.1 s have passed since the first toast and 1.1 s since the second. The second has
  // outlived its one second, and the first has 0.9 s left, so one remains.
  simulate(1.1f);
  EXPECT_EQ(toastCount(), 1);
  (void)second;
  // An empty message is still a toast, and its label must hold the empty text with nothing left
  // over from the two messages before it.
  Object* third = ToastMessage::ShowMessage(rt, "", ToastMessage::Position::Middle, ToastMessage::Time::oneSecond);
  Object& panel = third->transform().children().at(0)->object();
  EXPECT_EQ(panel.transform().children().at(0)->object().getComponent<ui::Text>()->text, "");
}

TEST_F(ToastTest, WithoutItsResourceNothingShowsAndTheLogSaysWhy) {
  Runtime bare;
  bare.log().setEcho(false);
  bare.newScene("Bare");
  EXPECT_EQ(ToastMessage::ShowMessage(bare, "x", ToastMessage::Position::top, ToastMessage::Time::oneSecond), nullptr);
  EXPECT_TRUE(bare.log().contains("Toast: cannot load resources/Message"));
}

}  // namespace
}  // namespace tf
