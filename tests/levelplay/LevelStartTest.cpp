/*
 * Checks what a level does from its first frame until the controls and race clock come on. Each
 * test writes its choices to the store, builds the level and then runs frames; the order matters
 * because the components start, and read the store, on the first frame. References added between
 * building and that frame are therefore in place when the manager starts.
 */
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct LevelStartTest : LevelFixture {};

TEST_F(LevelStartTest, SpawnsTheChosenBikeAtTheStartAndPointsTheCameraAtItsRider) {
  store->setInt("SelectedBike", 1);
  store->setInt("Levels", 3);
  buildLevel();
  rt.frame(kFrame);

  Object* bike = gm->Player.get();
  ASSERT_NE(bike, nullptr);
  EXPECT_EQ(bike->name(), "BikeB");
  EXPECT_EQ(gm->BikeCounter, 1);
  EXPECT_EQ(gm->LevelCounter, 3);
  // The bike's root lands on the start point, while the distance to the end is measured from its
  // inner body, which the template puts one metre higher.
  EXPECT_NEAR(glm::distance(bike->transform().position(), Vec3(2, 1, 0)), 0.f, 1e-5f);
  ASSERT_TRUE(gm->Playerpoint);
  EXPECT_EQ(gm->Playerpoint->name(), "Bodyinner");
  EXPECT_EQ(follow->target.get(), gm->Playerpoint.get());
  // From the rider (2, 2, 0) to the end point (102, 2, 0).
  EXPECT_NEAR(gm->TotalDistance, 100.f, 1e-3f);
  EXPECT_TRUE(logged("Levels 3"));
  EXPECT_EQ(events->count(event("GamePlayLevel_Started", 3)), 1);
}

TEST_F(LevelStartTest, ControlsAndRaceClockWaitFourSecondsAfterTheStart) {
  store->setInt("Tutorial", 1);
  buildLevel();
  // The checks at 3.9 s and 4.1 s bracket the four-second wait, leaving a tenth of a second on
  // either side for frame rounding.
  simulate(3.9f);
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(timer->timerIsRunning);
  simulate(0.2f);
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(timer->timerIsRunning);
}

TEST_F(LevelStartTest, OnlyTheFirstStartAfterInstallShowsTheTutorial) {
  struct Case {
    int tutorialKey;
    bool controlsAtOnce;
  } cases[] = {{0, true}, {1, false}};
  // With the key at 0, the controls and the fifth tutorial element show on the first frame; with
  // 1, both stay hidden. The key reads 1 afterwards in either case, so the tutorial shows once.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorialKey);
    store->setInt("Tutorial", c.tutorialKey);
    // buildLevel appends to this list, so without the clearing tutorial[4] would still point into
    // the previous round's scene.
    tutorial.clear();
    buildLevel();
    rt.frame(kFrame);
    EXPECT_EQ(controls->activeSelf(), c.controlsAtOnce);
    EXPECT_EQ(tutorial[4]->activeSelf(), c.controlsAtOnce);
    EXPECT_FALSE(tutorial[0]->activeSelf());
    EXPECT_EQ(store->getInt("Tutorial"), 1);
  }
}

TEST_F(LevelStartTest, ProgressBarShowsTheDistanceRiddenFromTheSpawnPoint) {
  buildLevel();
  Object& barObject = level->createObject("Progress");
  ui::Slider* bar = barObject.addComponent<ui::Slider>();
  gm->BikeSlider = bar;
  Object& lives = level->createObject("Lives");
  gm->TotalLifes = lives.addComponent<ui::Text>();
  rt.frame(kFrame);
  // The rider's body moves 30 m along the track while the bike's root stays put.
  gm->Playerpoint->transform().setPosition(Vec3(32, 2, 0));
  rt.frame(kFrame);
  // The distance runs from the start point (2, 1, 0) to the rider (32, 2, 0): 30 m along and 1 m
  // up, hence the root of 901 and not a plain 30.
  EXPECT_NEAR(gm->PlayerDistance, std::sqrt(30.f * 30.f + 1.f), 1e-3f);
  EXPECT_FLOAT_EQ(bar->maxValue, gm->TotalDistance);
  EXPECT_NEAR(bar->value(), gm->PlayerDistance, 1e-4f);
  EXPECT_EQ(gm->TotalLifes->text, "4");
}

TEST_F(LevelStartTest, AMissingBikeTemplateIsSaidAndTheLevelStillRuns) {
  // The fixture's level has two bike templates, so index 7 lies past the end of the list.
  store->setInt("SelectedBike", 7);
  store->setInt("Tutorial", 1);
  buildLevel();
  simulate(4.1f);
  EXPECT_FALSE(gm->Player);
  EXPECT_TRUE(logged("GameManager: no bike template for SelectedBike 7"));
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_EQ(events->count(event("GamePlayLevel_Started")), 1);
}

}  // namespace
}  // namespace tf
