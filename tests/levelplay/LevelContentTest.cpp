// The level scenes as the content folder holds them.
#include <set>

#include "levelplay/StartingAniamtion.h"
#include "platform/input/Input.h"
#include "platform/physics/MeshCollider.h"
#include "props/CameraViewChanges.h"
#include "props/CoinsCollector.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

// These tests read the assembled scenes, so moving a ramp or unwiring a panel in the content fails
// them even when no code has changed.
struct LevelContentTest : LevelContentFixture {
  // Height of the riding surface under x, from 20 m above and beside the bike.
  std::optional<float> groundAt(float x) {
    RaycastHit hit;
    // The ray starts at y = 20 and is 60 m long, so it reaches down to y = -40, well below the pit
    // floor near -4. The z of 2.5 m keeps it off the bike, which would otherwise be hit first
    // where it stands.
    if (!Physics::raycast(*rt.scene(), Vec3(x, 20, 2.5f), Vec3(0, -1, 0), 60, hit)) return std::nullopt;
    // A miss returns nothing quietly and leaves the complaint to the caller's ASSERT. A hit on
    // something not tagged Ground is reported here, because only this place knows which object was
    // in the way.
    if (!hit.collider || !hit.collider->object().compareTag("Ground")) {
      ADD_FAILURE() << "at x = " << x << " the ray meets " << (hit.collider ? hit.collider->object().path() : "nothing");
      return std::nullopt;
    }
    return hit.point.y;
  }
};

TEST_F(LevelContentTest, TestTrackIsFlatThenRampLandingClimbBigRampLandingRunOutAndWall) {
  load("TestTrack");
  // Points on the slopes pin the shape as well as the peaks: the first landing falls from 2.5 at
  // 160 to 1.25 at 170, the second from 13.6 at 280 to 6.8 at 295.
  struct Case {
    float x, height;
  } cases[] = {{0, 0},  {75, 0}, {149, 0},   {160, 2.5f}, {170, 1.25f}, {190, 0},
               {265, 10}, {280, 13.6f}, {295, 6.8f}, {340, 0},   {380.5f, 4}};
  for (const Case& c : cases) {
    auto y = groundAt(c.x);
    ASSERT_TRUE(y) << c.x;
    EXPECT_NEAR(*y, c.height, 0.05f) << c.x;
  }
  ASSERT_TRUE(gm->Player);
  EXPECT_NEAR(gm->Player->transform().position().x, 0, 1e-4f);
  EXPECT_EQ(rt.scene()->findAll<Checkpoint>().size(), 1u);
  // The positions are compared exactly, with no tolerance, so the checkpoint and the start point
  // must be placed at the same coordinates.
  EXPECT_EQ(rt.scene()->findFirst<Checkpoint>()->object().transform().position(), gm->StartPoint->transform().position());
  EXPECT_EQ(rt.scene()->findWithTag("Finish"), nullptr);
}

TEST_F(LevelContentTest, Level0HasItsCourseAndEveryPanelWired) {
  load("Level0");
  Scene& s = *rt.scene();
  // Start flat, a hump of the rolling ground, the kicker, the pit, the landing, the climb.
  struct Case {
    float x, low, high;
  } ground[] = {{0, -0.01f, 0.01f}, {50, 0.75f, 0.81f}, {149, 1.5f, 1.8f}, {153, -4.01f, -3.99f},
                {160, 0.5f, 1.7f}, {214, 4.99f, 5.01f}, {300, -0.01f, 0.01f}};
  for (const Case& c : ground) {
    auto y = groundAt(c.x);
    ASSERT_TRUE(y) << c.x;
    EXPECT_GE(*y, c.low) << c.x;
    EXPECT_LE(*y, c.high) << c.x;
  }
  EXPECT_GE(s.findAll<Checkpoint>().size(), 2u);
  EXPECT_GE(s.findAll<CoinsCollector>().size(), 10u);
  EXPECT_GE(s.findAll<CameraViewChanges>().size(), 2u);
  EXPECT_NE(s.findWithTag("Finish"), nullptr);
  EXPECT_NE(s.findFirst<StartingAniamtion>(), nullptr);
  EXPECT_NE(s.findFirst<TimerCount>()->timeText.get(), nullptr);
  for (const ObjectRef* o : {&gm->Controls, &gm->ResetButton, &gm->CompletePannel, &gm->FailPannel, &gm->PausePannel,
                             &gm->LoadingPannel, &gm->BackFlip, &gm->FrontFlip, &gm->StartPoint, &gm->EndPoint})
    EXPECT_TRUE(*o);
  EXPECT_EQ(gm->TutorialImage.size(), 5u);
  EXPECT_TRUE(gm->BikeSlider && gm->TotalScore && gm->TotalLifes && gm->ExtraAudioSource && gm->Maincamera);
  EXPECT_TRUE(gm->CheckPointSound && gm->CoinsSounds && gm->SuccesClip && gm->FailClip && gm->PickImage);
  EXPECT_EQ(gm->Bikes.size(), 3u);
  ScoreStats* score = s.findFirst<ScoreStats>();
  for (const Ref<ui::Text>* t : {&score->levelNumberText, &score->FrontFlipText, &score->BackFlipText,
                                  &score->TotalbackFlipScoreText, &score->TotalFrontFlipScoreText, &score->TotalTimeText,
                                  &score->TotalTimeScoreText, &score->TotalScoreText, &score->CoinsScore})
    EXPECT_TRUE(*t);
}

// The result panel has no count for coins and the total (only their points): their
// count column stays empty rather than showing a 0 that nothing ever sets.
TEST_F(LevelContentTest, Level0ResultPanelShowsNoCountForCoinsAndTotal) {
  load("Level0");
  ScoreStats* score = rt.scene()->findFirst<ScoreStats>();
  // The count is set by hand and the score saved directly, so the panel's texts can be checked
  // without riding. Each coin is worth one point: 30 coins give the "30" expected below.
  score->CoinsCount = 30;
  score->SaveScore();
  for (const char* row : {"Coins", "Total"}) {
    Object* count = rt.scene()->find(std::string("/Panels/ResultPanel/Box/Rows/") + row + "/Count");
    ASSERT_NE(count, nullptr) << row;
    EXPECT_EQ(count->getComponent<ui::Text>()->text, "") << row;
  }
  EXPECT_EQ(score->CoinsScore->text, "30");
}

// Each checkpoint has its mark over the progress bar, and taking it turns the mark.
TEST_F(LevelContentTest, Level0CheckpointsMarkTheirPlaceOnTheDisplay) {
  // With the tutorial already seen, the controls come on after the four-second start wait, which
  // the 4.2 s below covers.
  store->setInt("Tutorial", 1);
  load("Level0");
  auto checkpoints = rt.scene()->findAll<Checkpoint>();
  ASSERT_EQ(checkpoints.size(), 4u);
  // The set keeps distinct image pointers, so it ends up smaller than the list of checkpoints if
  // two of them refer to the same mark.
  std::set<const ui::Image*> marks;
  for (Checkpoint* c : checkpoints) {
    ASSERT_TRUE(c->CheckPointImage) << c->object().path();
    marks.insert(c->CheckPointImage.get());
  }
  EXPECT_EQ(marks.size(), checkpoints.size()) << "two checkpoints share a mark";
  Checkpoint* second = nullptr;
  for (Checkpoint* c : checkpoints)
    if (c->object().name() == "Checkpoint1") second = c;
  ASSERT_NE(second, nullptr);
  // The mark must not carry the picked sprite yet, or the same comparison after the ride would
  // prove nothing.
  EXPECT_NE(second->CheckPointImage->sprite.get(), gm->PickImage.get());
  simulate(4.2f);
  rt.service<Input>()->setKey(Key::Up, true);
  // The length of this ride matters at both ends: the bike has to reach the second checkpoint, yet
  // lastPoint must still name it when the ride stops, so it may not have taken a later one.
  simulate(12);
  EXPECT_EQ(Checkpoint::lastPoint.get(), &second->object()) << "the bike did not take the checkpoint at 100 m";
  EXPECT_EQ(second->CheckPointImage->sprite.get(), gm->PickImage.get());
}

// The camera stares at the wreck in the middle of the screen; the revive button stays clear of it.
TEST_F(LevelContentTest, Level0ReviveButtonLeavesTheMiddleOfTheScreenFree) {
  load("Level0");
  auto* rect = gm->ResetButton->getComponent<ui::RectTransform>();
  ASSERT_NE(rect, nullptr);
  const ui::UiRect middle{{640, 360}, {1280, 720}};  // the middle ninth of the 1920 x 1080 canvas
  const ui::UiRect button = rect->rect();
  // Each extent is clamped at zero before the multiplication; two negative extents would otherwise
  // give a positive area. A button spanning x 700 to 900 and y 100 to 300 overlaps by 200 across
  // and by 300 - 360 = -60 down, which becomes 0, so the area is 0. Touching edges also count as
  // free.
  const Vec2 overlap = glm::max(Vec2(0), glm::min(button.max, middle.max) - glm::max(button.min, middle.min));
  EXPECT_EQ(overlap.x * overlap.y, 0) << "the button covers the wreck";
}

TEST_F(LevelContentTest, EveryBikeFinishesLevel0WithTheThrottleHeld) {
  for (int bike = 0; bike < 3; ++bike) {
    SCOPED_TRACE(bike);
    // The choice has to be in the store before the scene loads, since the level's first frame, run
    // inside load, is what spawns the bike.
    store->setInt("SelectedBike", bike);
    store->setInt("Tutorial", 1);
    load("Level0");
    simulate(4.2f);
    rt.service<Input>()->setKey(Key::Up, true);
    // The 36 s must hold both the whole ride and the three-second wait between the finish and the
    // result panel, for the slowest bike too.
    simulate(36);
    // The input service belongs to the runtime and outlives the scene, so the throttle is let go
    // before the next bike's level loads.
    rt.service<Input>()->setKey(Key::Up, false);
    EXPECT_FALSE(Motorcycle_Controller::crashed);
    EXPECT_TRUE(shown(gm->CompletePannel));
  }
}

}  // namespace
}  // namespace tf
