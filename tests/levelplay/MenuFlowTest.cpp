// Pause, resume and the ways out of a level, with their waits in scaled time.
#include "levelplay/LevelBackButton.h"
#include "platform/input/Input.h"
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct MenuFlowTest : LevelFixture {
  void SetUp() override {
    LevelFixture::SetUp();
    // A seen tutorial keeps the controls hidden for the first four seconds; tests of the tutorial
    // itself put the key back to 0 or call the button's method directly.
    store->setInt("Tutorial", 1);
  }
  AdsManager* addAds() { return level->createObject("AdsManager").addComponent<AdsManager>(); }
  std::string sceneName() const { return rt.scene() ? rt.scene()->name() : std::string(); }
};

TEST_F(MenuFlowTest, PauseSlowsTheWorldToATenthAsksForAnAdAndResumeGivesItBack) {
  buildLevel();
  addAds();
  simulate(5);  // riding: controls shown, clock running
  ASSERT_TRUE(controls->activeSelf());
  // The clock already runs by now, so its reading is kept and the pause is measured as a
  // difference.
  const float clockBefore = timer->timeRemaining;

  gm->GamePause();
  EXPECT_FLOAT_EQ(rt.time().timeScale, 0.1f);
  EXPECT_TRUE(shown(gm->PausePannel));
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(loggedCount("Instantitial calling"), 1);
  EXPECT_EQ(events->count(event("GamePlay_Pause")), 1);
  simulate(10);
  // Ten seconds paused are one second of game time on the race clock.
  EXPECT_NEAR(timer->timeRemaining - clockBefore, 1.f, 0.05f);

  gm->GameResume();
  EXPECT_FLOAT_EQ(rt.time().timeScale, 1.f);
  EXPECT_FALSE(shown(gm->PausePannel));
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_EQ(events->count(event("GamePlay_Resume")), 1);
}

TEST_F(MenuFlowTest, APauseBeforeTheControlsAppearStretchesTheStartWaitTenfold) {
  buildLevel();
  simulate(1);
  gm->GamePause();
  // The sums in game time are 1 + 2.5 = 3.5 s here, 3.9 s after the next 0.4 s at full speed, and
  // 4.1 s after the last 0.2 s, which crosses the four-second mark.
  simulate(25);  // 2.5 s of game time: 3.5 s since the start
  EXPECT_FALSE(controls->activeSelf());
  gm->GameResume();
  simulate(0.4f);
  EXPECT_FALSE(timer->timerIsRunning);
  simulate(0.2f);
  EXPECT_TRUE(timer->timerIsRunning);
}

TEST_F(MenuFlowTest, RestartReloadsTheStoredLevelAtOnceWithFullSpeedAndRevives) {
  store->setInt("Levels", 4);
  buildLevel();
  rt.frame(kFrame);
  gm->GamePause();
  // The count is class-level and outlives the scene. A value other than zero is needed to see that
  // Restart clears it.
  GameManager::CountFail = 2;
  gm->GameRestart();
  EXPECT_EQ(GameManager::CountFail, 0);
  EXPECT_FLOAT_EQ(rt.time().timeScale, 1.f);
  EXPECT_TRUE(logged("Levels 4"));
  EXPECT_EQ(events->count(event("GamePlay_Success_Restart", 4)), 1);
  rt.frame(kFrame);  // the load happens at the end of the frame
  EXPECT_EQ(sceneName(), "Level4");
  // The freshly loaded scene has no manager of its own, so the instance must not go on naming the
  // one that was unloaded.
  EXPECT_FALSE(GameManager::instance);
}

TEST_F(MenuFlowTest, NextWaitsThreeSecondsThenLoadsTheFollowingLevel) {
  struct Case {
    int stored;
    int expected;  // -1: any of 0..8
  } cases[] = {{0, 1}, {4, 5}, {8, 9}, {9, -1}, {12, -1}};
  // Levels 0 to 8 lead to the one after them; from 9 upward the next level is drawn at random, so
  // just its range can be checked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store->setInt("Levels", c.stored);
    // The record of loads spans the rounds and is emptied here, so that the single load expected
    // below belongs to this round.
    scenes->loaded.clear();
    buildLevel();
    rt.frame(kFrame);
    GameManager::CountFail = 1;
    // Next is pressed from a paused game on purpose: at a time scale of 0.1 its three-second wait
    // would take thirty.
    gm->GamePause();
    gm->GameNext();
    EXPECT_EQ(GameManager::CountFail, 0);
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1.f);
    EXPECT_TRUE(shown(gm->LoadingPannel));
    simulate(2.9f);
    EXPECT_TRUE(scenes->loaded.empty());
    simulate(0.2f);
    ASSERT_EQ(scenes->loaded.size(), 1u);
    // Next writes its choice to the store before loading, so the scene's name is checked against
    // the stored number even when the level was drawn at random.
    const int stored = store->getInt("Levels");
    EXPECT_EQ(sceneName(), "Level" + std::to_string(stored));
    if (c.expected >= 0) {
      EXPECT_EQ(stored, c.expected);
      EXPECT_TRUE(logged("Levels " + std::to_string(c.expected)));
    } else {
      EXPECT_GE(stored, 0);
      EXPECT_LE(stored, 8);
    }
    // The event is named after the level just finished, not after the one being loaded.
    EXPECT_EQ(events->count(event("GamePlay_Success_Next", c.stored)), 1);
    events->events.clear();
  }
}

TEST_F(MenuFlowTest, NextPastTheLastLevelDrawsEveryLevelButTheLast) {
  std::vector<int> seen(10, 0);
  // An even draw over nine levels would pick each about 60 / 9 = 6.7 times, enough for a level
  // that is left out to be noticed.
  for (int run = 0; run < 60; ++run) {
    store->setInt("Levels", 9);
    buildLevel();
    rt.frame(kFrame);
    gm->GameNext();
    simulate(3.1f);
    ++seen[static_cast<size_t>(store->getInt("Levels"))];
  }
  EXPECT_EQ(seen[9], 0);
  for (int level = 0; level <= 8; ++level) EXPECT_GT(seen[static_cast<size_t>(level)], 0) << level;
}

TEST_F(MenuFlowTest, HomeShowsLoadingAndGoesToTheMenuAfterFiveSecondsKeepingTheReviveCount) {
  buildLevel();
  rt.frame(kFrame);
  gm->GamePause();
  GameManager::CountFail = 2;
  gm->Home();
  EXPECT_TRUE(shown(gm->LoadingPannel));
  EXPECT_FLOAT_EQ(rt.time().timeScale, 1.f);
  // The checks at 4.9 s and 5.1 s bracket the five-second wait.
  simulate(4.9f);
  EXPECT_EQ(sceneName(), "Level0");
  simulate(0.2f);
  EXPECT_EQ(sceneName(), "Mainmenu");
  EXPECT_EQ(events->count(event("GamePlay_Success_Home")), 1);
  // Unlike Restart and Next, Home leaves the count of used revives alone.
  EXPECT_EQ(GameManager::CountFail, 2);
}

TEST_F(MenuFlowTest, APausedHomeWaitRunsAtGameSpeed) {
  buildLevel();
  rt.frame(kFrame);
  gm->Home();
  gm->GamePause();  // a pause after Home stretches its wait
  // Ten paused seconds use up one second of Home's five. The 4.1 s after resuming bring the total
  // to 5.1 s and the menu loads.
  simulate(10);
  EXPECT_EQ(sceneName(), "Level0");
  gm->GameResume();
  simulate(4.1f);
  EXPECT_EQ(sceneName(), "Mainmenu");
}

TEST_F(MenuFlowTest, BackButtonPausesAndThenResumes) {
  buildLevel();
  gm->object().addComponent<LevelBackButton>();
  Input* input = rt.service<Input>();
  simulate(5);
  // One press takes two frames, one with the key down and one with it up, so that the following
  // call counts as a new press and not as a held key.
  auto pressBack = [&] {
    input->setKey(Key::Escape, true);
    rt.frame(kFrame);
    input->setKey(Key::Escape, false);
    rt.frame(kFrame);
  };
  pressBack();
  EXPECT_TRUE(shown(gm->PausePannel));
  EXPECT_FLOAT_EQ(rt.time().timeScale, 0.1f);
  simulate(1);  // held or not, nothing more happens without a new press
  EXPECT_TRUE(shown(gm->PausePannel));
  pressBack();
  EXPECT_FALSE(shown(gm->PausePannel));
  EXPECT_FLOAT_EQ(rt.time().timeScale, 1.f);
  EXPECT_EQ(events->count(event("GamePlay_Pause")), 1);
  EXPECT_EQ(events->count(event("GamePlay_Resume")), 1);
  // A failed run has its own panel, so a back press after it may neither pause the game nor bring
  // the controls back.
  gm->GameFail();
  pressBack();
  EXPECT_FALSE(shown(gm->PausePannel));
  EXPECT_FALSE(controls->activeSelf());
}

// Once Home or Next shows its loading panel the back button changes nothing: neither a
// pause over the loading panel (a tenfold wait) nor a resume (the riding controls over it).
TEST_F(MenuFlowTest, BackButtonDoesNothingWhileALoadingPanelShows) {
  for (bool home : {true, false}) {
    SCOPED_TRACE(home ? "Home" : "Next");
    buildLevel();
    gm->object().addComponent<LevelBackButton>();
    simulate(5);
    Input* input = rt.service<Input>();
    if (home)
      gm->Home();
    else
      gm->GameNext();
    // The state is read after Home or Next has run, so the check is that the back button leaves it
    // alone, whatever those calls set.
    const bool controlsBefore = controls->activeSelf();
    input->setKey(Key::Escape, true);
    rt.frame(kFrame);
    input->setKey(Key::Escape, false);
    rt.frame(kFrame);
    EXPECT_FALSE(shown(gm->PausePannel));
    EXPECT_EQ(controls->activeSelf(), controlsBefore);
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1.f);
    // The two frames of the key press have already used a little of the wait, so running the full
    // delay now ends just past it. A wait stretched by a pause would still be far from over.
    simulate(home ? GameManager::kHomeDelay : GameManager::kNextDelay);
    EXPECT_EQ(sceneName(), home ? "Mainmenu" : "Level1") << "the wait was not its own length";
  }
}

TEST_F(MenuFlowTest, TutorialButtonStepsThroughTheElementsAndTheFourthPressClosesIt) {
  store->setInt("Tutorial", 0);
  buildLevel();
  rt.frame(kFrame);
  ASSERT_TRUE(tutorial[4]->activeSelf());
  // Which elements are visible after each press (element 4 was shown at the start).
  const std::vector<std::vector<bool>> afterPress = {
      {false, true, false, false, true},
      {false, false, true, false, true},
      {false, false, false, true, true},
      {false, false, false, false, false},
  };
  for (size_t press = 0; press < afterPress.size(); ++press) {
    gm->ControlsTutorial();
    for (size_t i = 0; i < tutorial.size(); ++i)
      EXPECT_EQ(tutorial[i]->activeSelf(), afterPress[press][i]) << "press " << press + 1 << ", element " << i;
  }
  EXPECT_EQ(gm->tutorialStep(), 4);
}

TEST_F(MenuFlowTest, TutorialButtonWithAShortListStopsAtItsEnd) {
  // Three presses meet a list of two elements, so the step must stop at 2, the length of the list,
  // and not go on to index past it.
  buildLevel(2);
  rt.frame(kFrame);
  gm->ControlsTutorial();
  EXPECT_FALSE(tutorial[0]->activeSelf());
  EXPECT_TRUE(tutorial[1]->activeSelf());
  gm->ControlsTutorial();
  gm->ControlsTutorial();
  EXPECT_FALSE(tutorial[1]->activeSelf());
  EXPECT_EQ(gm->tutorialStep(), 2);
}

}  // namespace
}  // namespace tf
