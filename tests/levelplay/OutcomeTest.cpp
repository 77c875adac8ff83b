// Completion with its unlock rule, failure, and a run that has one outcome only.
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct OutcomeTest : LevelFixture {
  void SetUp() override {
    LevelFixture::SetUp();
    store->setInt("Tutorial", 1);
  }
  // The 4.5 s carry the run past the start wait, so the controls and clock are on. The 30 coins
  // and 100 back flip points are set by hand and make up the 130 that the tests expect to be paid.
  void ride() {
    simulate(4.5f);
    stats->CoinsCount = 30;
    stats->BackFlipScore = 100;
    rt.frame(kFrame);
  }
};

TEST_F(OutcomeTest, CompletionPaysAtOnceAndShowsTheResultThreeSecondsLater) {
  buildLevel();
  Object& ads = level->createObject("AdsManager");
  ads.addComponent<AdsManager>();
  // The clip has a length but no samples, which is enough for the audio source to report that it
  // is playing.
  gm->SuccesClip = clip("success");
  ride();
  gm->GameComplete();
  EXPECT_EQ(store->getInt("Coins"), 130);
  EXPECT_EQ(gm->ExtraAudioSource->clip, gm->SuccesClip);
  EXPECT_TRUE(gm->ExtraAudioSource->isPlaying());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(shown(gm->CompletePannel));
  // The coins were paid in the call itself, but the panel waits three seconds; 2.9 s and 3.1 s
  // bracket that wait.
  simulate(2.9f);
  EXPECT_FALSE(shown(gm->CompletePannel));
  EXPECT_TRUE(timer->timerIsRunning);  // the clock runs through the success wait
  simulate(0.2f);
  EXPECT_TRUE(shown(gm->CompletePannel));
  EXPECT_FALSE(timer->timerIsRunning);
  EXPECT_EQ(loggedCount("Instantitial calling"), 1);
  EXPECT_EQ(events->count(event("GamePlay_Success")), 1);
}

TEST_F(OutcomeTest, CompletingTheHighestUnlockedLevelUnlocksTheNextOne) {
  // The stored unlock moves up just when the level played equals it and is below 9. Playing level
  // 2 with 5 unlocked therefore leaves 5, and 9 stays 9.
  struct Case {
    int levels, unlocked;
    int expected;
    std::string line;
  } cases[] = {
      {0, 0, 1, "Levls unlock1"},
      {3, 3, 4, "Levls unlock4"},
      {8, 8, 9, "Levls unlock9"},
      {2, 5, 5, "Yolo"},  // replaying an older level
      {9, 9, 9, "Yolo"},  // the last level unlocks nothing further
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    store->setInt("Levels", c.levels);
    store->setInt("LevelsUnlock", c.unlocked);
    // The log keeps its lines from round to round. The search starts at this mark, or the "Yolo"
    // of the fourth round would also satisfy the fifth.
    const size_t before = rt.log().lines().size();
    buildLevel();
    ride();
    gm->GameComplete();
    simulate(3.1f);
    EXPECT_EQ(store->getInt("LevelsUnlock"), c.expected);
    const auto& lines = rt.log().lines();
    EXPECT_NE(std::find(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(), c.line), lines.end());
  }
}

TEST_F(OutcomeTest, FailureShowsTheFailPanelAndPaysTheRunOnce) {
  buildLevel();
  ride();
  // Starting from 2 makes it visible that failing sets the count back to zero for the next run.
  GameManager::CountFail = 2;
  gm->GameFail();
  EXPECT_TRUE(shown(gm->FailPannel));
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(shown(gm->ResetButton));
  EXPECT_EQ(GameManager::CountFail, 0);
  EXPECT_EQ(store->getInt("Coins"), 130);
  EXPECT_EQ(events->count(event("GamePlay_Fail")), 1);
}

TEST_F(OutcomeTest, ARunHasOneOutcome) {
  // Whatever second ending arrives, the coins are paid once and only the first ending shows.
  struct Case {
    const char* name;
    // The endings are held as member pointers, so that each pair of calls goes through the same
    // steps in either order.
    void (GameManager::*first)();
    void (GameManager::*second)();
    bool completeShown, failShown;
  } cases[] = {
      {"finish twice", &GameManager::GameComplete, &GameManager::GameComplete, true, false},
      {"finish after failing", &GameManager::GameFail, &GameManager::GameComplete, false, true},
      {"failing after the finish", &GameManager::GameComplete, &GameManager::GameFail, true, false},
      {"failing twice", &GameManager::GameFail, &GameManager::GameFail, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A round starting at 1000 must end at 1130. A second payment of the same run would show as
    // 1260.
    store->setInt("Coins", 1000);
    events->events.clear();
    buildLevel();
    ride();
    (gm->*c.first)();
    // One second falls inside the three-second success wait, so the second ending arrives while
    // the result panel is still pending. The four seconds after it outlast that wait, and a panel
    // that should not show would have appeared by then.
    simulate(1);
    (gm->*c.second)();
    simulate(4);
    EXPECT_EQ(store->getInt("Coins"), 1130);
    EXPECT_EQ(shown(gm->CompletePannel), c.completeShown);
    EXPECT_EQ(shown(gm->FailPannel), c.failShown);
    // The two counts are added, so a run that reports both a success and a failure gives 2 and
    // fails.
    EXPECT_EQ(events->count(event("GamePlay_Success")) + events->count(event("GamePlay_Fail")), 1);
    EXPECT_TRUE(gm->runOver());
  }
}

TEST_F(OutcomeTest, NoReviveIsOfferedAfterTheFinish) {
  buildLevel();
  ride();
  gm->GameComplete();
  // The fixture's bike has no simulated bodies to touch the ground with, so the class-level crash
  // flags are raised directly, after the finish has ended the run.
  Motorcycle_Controller::crash = Motorcycle_Controller::crashed = true;  // a ground touch after the line
  simulate(1);
  EXPECT_FALSE(shown(gm->ResetButton));
  EXPECT_FALSE(shown(gm->FailPannel));
}

}  // namespace
}  // namespace tf
