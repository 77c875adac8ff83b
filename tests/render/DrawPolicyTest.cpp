/*
 * Steps an offscreen renderer frame by frame and checks two things: how many frames it really
 * drew, and what the pixels show. The fixture sets up a camera, a sun, a red box and one overlay
 * whose reported state the tests change through fields. Each test picks a policy and draws a first
 * frame, which gives the later ones a picture to be compared with. The counts are running totals,
 * so each expectation builds on those before it.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

// The window loop's draw policies on the offscreen renderer: what a frame draws when
// the scene and the overlays have or have not changed since the picture shown.
class DrawPolicyTest : public RenderFixture {
 protected:
  void SetUp() override {
    startRender(DisplayMode::Offscreen);
    addCamera({0, 0.5f, 4}, {0, 0, 0});
    addSun();
    box_ = &addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1}).object();
    // The first callback reports the overlay's fingerprint and whether it covers the scene, the
    // second paints it. Both read the fixture's fields when called, so a test changes the overlay
    // by assigning to a field.
    renderer_->addOverlay({[this](int, int) { return OverlayFrame{overlayLook_, overlayCovers_}; },
                           [this](int w, int h) {
                             // A bar over the top quarter in the overlay's colour.
                             glEnable(GL_SCISSOR_TEST);
                             // GL counts rows from the bottom, so this is the top quarter: in a
                             // frame 120 high, rows 90 to 119 from below, which are rows 0 to 29
                             // of the image read back.
                             glScissor(0, h * 3 / 4, w, h / 4);
                             // Yellow for look 1 and green for the rest, so a pixel tells which
                             // look was painted.
                             glClearColor(overlayLook_ == 1 ? 1.f : 0.f, 1, 0, 1);
                             glClear(GL_COLOR_BUFFER_BIT);
                             glDisable(GL_SCISSOR_TEST);
                             ++overlayDraws_;
                           }});
  }
  int drawn() const { return renderer_->framesDrawn(); }
  // Where the box's red shows along the middle row, in pixels from the left.
  int redCentre(const Image& frame) const {
    // Averages the columns where red is more than twice green, rounding down: red from 70 to 89
    // gives 79. The result is -1 when no column qualifies.
    int sum = 0, n = 0;
    for (int x = 0; x < frame.width; ++x)
      if (Color c = frame.pixel(x, 60); c.r > c.g * 2) sum += x, ++n;
    return n ? sum / n : -1;
  }

  Object* box_ = nullptr;
  uint64_t overlayLook_ = 1;
  bool overlayCovers_ = false;
  int overlayDraws_ = 0;
};

TEST_F(DrawPolicyTest, UnderChangesAStillFrameIsSkippedAndAVisibleMoveIsDrawn) {
  renderer_->setDrawPolicy(DrawPolicy::Changes);
  drawFrame(3);
  EXPECT_EQ(drawn(), 1) << "the first frame is drawn, the two alike after it are not";
  box_->transform().setPosition({2e-5f, 0, 0});
  drawFrame(2);
  EXPECT_EQ(drawn(), 1) << "a fiftieth of a millimetre is no change to the eye";
  for (int i = 0; i < 40; ++i) {
    // Steps of 0.02 mm, ending at 41 * 0.02 = 0.82 mm. No single step is large enough to count, so
    // a comparison with the previous frame would miss the whole drift.
    box_->transform().setPosition({2e-5f * static_cast<float>(i + 2), 0, 0});
    drawFrame();
  }
  EXPECT_EQ(drawn(), 2) << "creeping adds up against the picture shown, not the frame before";
  int before = redCentre(renderer_->lastFrame());
  box_->transform().setPosition({0.5f, 0, 0});
  Image moved = drawFrame();
  EXPECT_EQ(drawn(), 3);
  EXPECT_GT(redCentre(moved), before + 5) << "the box is drawn where it went";
  renderer_->redrawAll();
  // The request is used up by one frame: of these two, the second is skipped again.
  drawFrame(2);
  EXPECT_EQ(drawn(), 4) << "asked for, the next frame is drawn whatever changed";
}

TEST_F(DrawPolicyTest, AChangedOverlayIsDrawnOverTheSceneItKept) {
  renderer_->setDrawPolicy(DrawPolicy::Changes);
  Image first = drawFrame();
  overlayLook_ = 2;
  Image second = drawFrame();
  EXPECT_EQ(drawn(), 2);
  EXPECT_EQ(overlayDraws_, 2);
  // Row 10 lies inside the bar and row 60 below it, so the two rows check the overlay and the kept
  // scene separately.
  EXPECT_EQ(second.pixel(80, 10), (Color{0, 1, 0, 1})) << "the overlay as it is now";
  EXPECT_EQ(redCentre(second), redCentre(first)) << "over the 3D picture drawn before";
  EXPECT_EQ(second.pixel(80, 60), first.pixel(80, 60));
}

TEST_F(DrawPolicyTest, KeepSceneHoldsAMovingSceneAndUpdatesOnlyTheOverlays) {
  renderer_->setDrawPolicy(DrawPolicy::KeepScene);
  Image first = drawFrame();
  box_->transform().setPosition({0.5f, 0, 0});
  // The first frame had to be drawn since there was no scene to keep yet; these two add nothing
  // although the box has moved.
  drawFrame(2);
  EXPECT_EQ(drawn(), 1) << "the moved scene is kept and the overlay has not changed";
  overlayLook_ = 2;
  Image kept = drawFrame();
  EXPECT_EQ(drawn(), 2);
  EXPECT_EQ(redCentre(kept), redCentre(first)) << "the scene as it was kept";
  // The box has not moved since the policy changed; what differs is its place in the kept picture.
  renderer_->setDrawPolicy(DrawPolicy::Changes);
  Image now = drawFrame();
  EXPECT_EQ(drawn(), 3);
  EXPECT_GT(redCentre(now), redCentre(first) + 5) << "back under Changes the scene catches up";
}

TEST_F(DrawPolicyTest, ACasterOutOfViewAloneIsBroughtUpToDateFourTimesASecond) {
  // Behind the camera: out of its view, inside the sun's shadow box.
  Object& behind = addShape("Box", {0, 0.5f, 10}, {0.2f, 0.8f, 0.2f, 1}).object();
  renderer_->setDrawPolicy(DrawPolicy::Changes);
  drawFrame();
  // Sixty frames hold four quarter seconds, so 1 + 4 = 5 draws. A redraw for each turn would give
  // 61.
  for (int i = 1; i <= 60; ++i) {  // a second of frames, the box turning all the while
    behind.transform().setRotation(quatFromEuler({0, 6.f * static_cast<float>(i), 0}));
    drawFrame();
  }
  EXPECT_EQ(drawn(), 5) << "the first frame, then one each quarter second";
  box_->transform().setPosition({0.5f, 0, 0});
  drawFrame();
  EXPECT_EQ(drawn(), 6) << "a change in view is drawn at once";
}

TEST_F(DrawPolicyTest, BehindACoveringOverlayTheSceneIsBroughtUpToDateFourTimesASecond) {
  renderer_->setDrawPolicy(DrawPolicy::Changes);
  // Set before the first frame, so that the scene is hidden during the whole loop.
  overlayCovers_ = true;
  drawFrame();
  for (int i = 1; i <= 60; ++i) {  // a second of frames, the box moving all the while
    box_->transform().setPosition({0.01f * static_cast<float>(i), 0, 0});
    drawFrame();
  }
  EXPECT_EQ(drawn(), 5) << "the first frame, then one each quarter second";
  overlayLook_ = 2;
  drawFrame();
  EXPECT_EQ(drawn(), 6) << "the overlay's own change is drawn at once";
  overlayCovers_ = false;
  // The loop ended at 0.6 m, so 0.7 m is a fresh change as well as an uncovered one.
  box_->transform().setPosition({0.7f, 0, 0});
  drawFrame();
  EXPECT_EQ(drawn(), 7) << "uncovered, the scene's change is drawn at once again";
}

TEST_F(DrawPolicyTest, OverlaysWithoutAFingerprintAndNewFramebuffersAreAlwaysDrawn) {
  renderer_->setDrawPolicy(DrawPolicy::Changes);
  drawFrame(2);
  // An assertion, because the totals below all count on from this 1.
  ASSERT_EQ(drawn(), 1);
  renderer_->setQuality(0);
  drawFrame();
  EXPECT_EQ(drawn(), 2) << "a new quality level builds new framebuffers with no picture in them";
  renderer_->onResize(96, 64);
  EXPECT_EQ(drawFrame().width, 96);
  EXPECT_EQ(drawn(), 3);
  // This form of overlay has a paint callback alone and reports no fingerprint, so three unchanged
  // frames cost three draws.
  renderer_->addOverlay([](int, int) {});
  drawFrame(3);
  EXPECT_EQ(drawn(), 6) << "an overlay that cannot say whether it changed is drawn every frame";
  renderer_->setDrawPolicy(DrawPolicy::Everything);
  drawFrame(2);
  EXPECT_EQ(drawn(), 8);
}

}  // namespace
}  // namespace tf::test
