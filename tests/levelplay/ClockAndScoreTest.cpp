// The race clock's display and the score saving.
#include "levelplay/StartingAniamtion.h"
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct ClockAndScoreTest : LevelFixture {
  void SetUp() override {
    LevelFixture::SetUp();
    store->setInt("Tutorial", 1);
  }
  ui::Text* label(const std::string& name) { return level->createObject(name).addComponent<ui::Text>(); }
};

// The display is the time plus one second with the fraction cut off: 58.9 becomes 59.9 and shows
// 00:59, while 59 becomes 60 and shows 01:00. Minutes do not roll over into hours, so 5999 s shows
// 100:00, and -61 becomes -60 and shows -01:00.
TEST(RaceClockFormat, ShowsMinutesAndSecondsOneSecondAhead) {
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {
      {0.f, "00:01"},    {0.5f, "00:01"},   {0.99f, "00:01"},  {1.f, "00:02"},      {58.9f, "00:59"},
      {59.f, "01:00"},   {59.5f, "01:00"},  {61.f, "01:02"},   {599.f, "10:00"},    {3599.f, "60:00"},
      {5999.f, "100:00"}, {6058.5f, "100:59"}, {-1.f, "00:00"}, {-61.f, "-01:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimerCount::format(c.seconds), c.shown) << c.seconds;
}

TEST_F(ClockAndScoreTest, ClockRunsOnlyWhileRunningAndDrawsBeforeCounting) {
  buildLevel();
  timer->timeText = label("Clock");
  timer->timeRemaining = 58.5f;
  simulate(1);
  EXPECT_FLOAT_EQ(timer->timeRemaining, 58.5f);  // stopped until the start delay is over
  EXPECT_EQ(timer->timeText->text, "");
  simulate(3.5f);  // controls at 4 s
  EXPECT_TRUE(timer->timerIsRunning);
  // Taken before the frame, because the label shows the time as it was when the frame began.
  // Despite its name, timeRemaining counts up.
  const float t = timer->timeRemaining;
  rt.frame(kFrame);
  EXPECT_EQ(timer->timeText->text, TimerCount::format(t));  // drawn, then counted
  EXPECT_NEAR(timer->timeRemaining, t + kFrame, 1e-5f);
  simulate(1);
  // The label reads 01:00 while the drawn time is at least 59 s and below 60 s.
  EXPECT_EQ(timer->timeText->text, "01:00");
  timer->timerIsRunning = false;
  const float stopped = timer->timeRemaining;
  simulate(1);
  EXPECT_FLOAT_EQ(timer->timeRemaining, stopped);
}

// The total is both flip scores, the coin points and the time bonus. The last case gives 0 + 500 +
// 120 + 25 = 645; the 125.2 s ridden are shown but add nothing.
TEST_F(ClockAndScoreTest, SavingTheScoreFillsTheResultPanelAndPaysTheTotal) {
  struct Case {
    int levels, frontFlips, backFlips, coins, timeBonus;
    float ridden;
    int total;
  } cases[] = {
      {0, 2, 1, 3, 0, 10.7f, 330},
      {0, 2, 1, 3, 50, 10.7f, 380},
      {4, 0, 0, 0, 0, 0.f, 0},
      {8, 0, 5, 12, 25, 125.2f, 645},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    store->setInt("Levels", c.levels);
    // The purse is reset for each case, since SaveScore adds to the stored coins: the last case
    // must leave 70 + 645 = 715.
    store->setInt("Coins", 70);
    // A new level for each case keeps the counts of the previous one out of the total.
    buildLevel();
    stats->TotalTimeScore = c.timeBonus;
    stats->levelNumberText = label("Level");
    stats->FrontFlipText = label("Front");
    stats->TotalFrontFlipScoreText = label("FrontScore");
    stats->BackFlipText = label("Back");
    stats->TotalbackFlipScoreText = label("BackScore");
    stats->TotalTimeText = label("Time");
    stats->TotalTimeScoreText = label("TimeScore");
    stats->TotalScoreText = label("Total");
    stats->CoinsScore = label("Coins");
    gm->TotalScore = label("HudScore");
    rt.frame(kFrame);
    EXPECT_EQ(store->getInt("Coins"), 70);  // starting a level earns nothing
    stats->FrontFlipCount = c.frontFlips;
    stats->FrontFlipScore = 100 * c.frontFlips;
    stats->BackFlipCount = c.backFlips;
    stats->BackFlipScore = 100 * c.backFlips;
    // CoinsCount holds points, not pieces: each coin is worth 10, so 3 coins are entered as 30 and
    // the panel shows 30.
    stats->CoinsCount = 10 * c.coins;
    timer->timeRemaining = c.ridden;
    stats->SaveScore();
    EXPECT_EQ(stats->TotalScore, c.total);
    EXPECT_EQ(store->getInt("Coins"), 70 + c.total);
    // The stored level index starts at 0 and the panel counts from 1, so a stored 4 shows as 5.
    EXPECT_EQ(stats->levelNumberText->text, std::to_string(c.levels + 1));
    EXPECT_EQ(stats->FrontFlipText->text, std::to_string(c.frontFlips));
    EXPECT_EQ(stats->TotalFrontFlipScoreText->text, std::to_string(100 * c.frontFlips));
    EXPECT_EQ(stats->BackFlipText->text, std::to_string(c.backFlips));
    EXPECT_EQ(stats->TotalbackFlipScoreText->text, std::to_string(100 * c.backFlips));
    // The time is cut to whole seconds, not rounded: 10.7 shows as 10.
    EXPECT_EQ(stats->TotalTimeText->text, std::to_string(static_cast<int>(c.ridden)));
    EXPECT_EQ(stats->TotalTimeScoreText->text, std::to_string(c.timeBonus));
    EXPECT_EQ(stats->TotalScoreText->text, std::to_string(c.total));
    EXPECT_EQ(stats->CoinsScore->text, std::to_string(10 * c.coins));
    EXPECT_EQ(gm->TotalScore->text, std::to_string(c.total));
  }
}

TEST_F(ClockAndScoreTest, HeadsUpScoreFollowsTheRunEveryFrame) {
  buildLevel();
  gm->TotalScore = label("HudScore");
  stats->TotalTimeScore = 5;
  rt.frame(kFrame);
  stats->CoinsCount = 20;
  stats->FrontFlipScore = 100;
  rt.frame(kFrame);  // the score keeper updates after the controller: shown one frame later
  rt.frame(kFrame);
  // 20 for coins, 100 for the front flip and 5 for time, summed without a call to SaveScore.
  EXPECT_EQ(stats->TotalScore, 125);
  EXPECT_EQ(gm->TotalScoreCount, 125);
  EXPECT_EQ(gm->TotalScore->text, "125");
}

TEST_F(ClockAndScoreTest, StartSequenceShowsTheCountdownAndPlaysTheAnimationThenItsSound) {
  buildLevel();
  Object& seq = level->createObject("Start Sequence");
  AudioSource* sound = seq.addComponent<AudioSource>();
  // Without this the source could start playing by itself, and the check that the sound waits for
  // its turn would mean nothing.
  sound->playOnAwake = false;
  sound->clip = clip("start");
  Object& countdown = hidden("Countdown");
  Object& animated = level->createObject("Lights");
  Animator* anim = animated.addComponent<Animator>();
  // Disabled at first, so that the enabled state shows when the sequence starts the animation.
  anim->setEnabled(false);
  StartingAniamtion* start = seq.addComponent<StartingAniamtion>();
  start->Count = &countdown;
  start->Anim = anim;
  // The two delays run side by side, not one after the other: the animation is due at 0.5 s and
  // the countdown at 1 s, both from the start of the sequence.
  start->CountDownTimer = 1;
  start->AniamtionStartTimer = 0.5f;
  // Each row gives the state expected at one time. The rows at 0.4 and 0.6 s bracket the start of
  // the animation, those at 2.4 and 2.6 s the start of the sound.
  struct Moment {
    float at;
    bool countdown, animation, sound;
  } moments[] = {{0.4f, false, false, false}, {0.6f, false, true, false}, {1.1f, true, true, false},
                 {2.4f, true, true, false},   {2.6f, true, true, true}};
  float now = 0;
  for (const Moment& m : moments) {
    // simulate takes a duration, so only the time since the previous row is run.
    simulate(m.at - now);
    now = m.at;
    EXPECT_EQ(countdown.activeSelf(), m.countdown) << m.at;
    EXPECT_EQ(anim->enabled(), m.animation) << m.at;
    EXPECT_EQ(sound->isPlaying(), m.sound) << m.at;
  }
  // The test never assigns this field; the sequence must have found the source on its own object.
  EXPECT_EQ(start->_audioSource.get(), sound);
}

}  // namespace
}  // namespace tf
