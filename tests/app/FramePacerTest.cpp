#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/app/FramePacer.h"
#include "platform/app/QualityChoice.h"
#include "platform/store/Store.h"

namespace tf {
namespace {

constexpr double kFrame = 1.0 / 60;  // s

// Frames that drew (or did not draw) a picture, each a frame's time after the last.
void frames(FramePacer& pacer, int count, bool drew, float timeScale = 1) {
  for (int i = 0; i < count; ++i) pacer.frameDone(pacer.next().period, drew, timeScale);
}

TEST(FramePacer, HoldsTheTargetRateWhileThePictureMoves) {
  struct Case {
    const char* what;
    int rate;
    bool saver;
    double period;
  };
  const Case cases[] = {
      {"the default", FramePacer::kDefaultRate, false, 1.0 / 60},
      {"a rate of the player's", 90, false, 1.0 / 90},
      {"the battery saver, whatever the rate", 90, true, 1.0 / 30},
      {"a rate too low is raised", 1, false, 1.0 / 15},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    pacer.setTargetRate(c.rate);
    pacer.setBatterySaver(c.saver);
    frames(pacer, 10, true);
    FramePacer::Next next = pacer.next();
    EXPECT_DOUBLE_EQ(next.period, c.period) << c.what;
    EXPECT_FALSE(next.wakeOnInput) << c.what;
    EXPECT_EQ(next.policy, DrawPolicy::Changes) << c.what;
  }
}

TEST(FramePacer, AStillPictureDropsToTheLowRateAndAMovingOneBringsTheTargetBack) {
  FramePacer pacer;
  frames(pacer, 5, true);
  frames(pacer, FramePacer::kStillAfter - 1, false);
  EXPECT_DOUBLE_EQ(pacer.next().period, kFrame) << "a frame or two without change is no still screen yet";
  frames(pacer, 1, false);
  FramePacer::Next still = pacer.next();
  EXPECT_DOUBLE_EQ(still.period, FramePacer::kStillPeriod);
  EXPECT_TRUE(still.wakeOnInput) << "input is answered at once";
  EXPECT_LT(still.period, 0.1) << "under the frame-time clamp, so game time keeps the wall clock's pace";
  frames(pacer, 1, true);
  EXPECT_DOUBLE_EQ(pacer.next().period, kFrame);
}

TEST(FramePacer, ASlowedWorldIsRedrawnAsOftenAsItsMotionNeeds) {
  // At the pause's tenth of the speed the world moves as far in 1/6 s as it does in a
  // frame at full speed: the loop wakes twelve times a second for the panel, and every
  // other wake may redraw the 3D picture.
  FramePacer pacer;
  frames(pacer, 3, true, 0.1f);
  double sinceScene = 0;
  int sceneFrames = 0, total = 0;
  for (; total < 24; ++total) {
    FramePacer::Next next = pacer.next();
    EXPECT_DOUBLE_EQ(next.period, FramePacer::kStillPeriod);
    EXPECT_TRUE(next.wakeOnInput);
    sinceScene += next.period;
    if (next.policy == DrawPolicy::Changes) {
      EXPECT_GE(sinceScene, 1.0 / 6 - 1e-3) << "frame " << total;
      sinceScene = 0;
      ++sceneFrames;
    }
    pacer.frameDone(next.period, true, 0.1f);
  }
  EXPECT_EQ(sceneFrames, total / 2);

  frames(pacer, 1, true, 0.5f);
  EXPECT_DOUBLE_EQ(pacer.next().period, 1.0 / 30) << "at half speed, half the rate";
  EXPECT_EQ(pacer.next().policy, DrawPolicy::Changes);
  frames(pacer, 1, true, 1);
  EXPECT_DOUBLE_EQ(pacer.next().period, kFrame);
}

// The loop on a clock of the test's: each frame's work takes `work` s and each sleep
// `overshoot` s more than it was asked for, as on a loaded machine. Returns the frames
// started in `seconds` and the longest time between two starts.
struct Paced {
  int frames;
  double longest;
};
Paced runSchedule(double period, double work, double overshoot, double seconds) {
  double now = 0, due = 0, lastStart = 0, longest = 0;
  int frames = 0;
  while (now < seconds) {
    due = FramePacer::nextDue(due, period, now);
    if (double sleep = FramePacer::sleepUntil(due, now); sleep > 0) now += sleep + overshoot;
    if (frames > 0) longest = std::max(longest, now - lastStart);
    lastStart = now;
    ++frames;
    now += work;
  }
  return {frames, longest};
}

TEST(FramePacer, KeepsToItsScheduleThroughLateWakesAndFallsBehindNoMoreThanAFrame) {
  struct Case {
    const char* what;
    double work, overshoot;
    int framesInTenSeconds;  // at least
  };
  const Case cases[] = {
      {"light work, exact sleeps", 0.004, 0, 600},
      {"sleeps 4 ms late: the next wait is shorter", 0.006, 0.004, 599},
      {"work and late wakes fill the frame", 0.012, 0.0046, 599},
      // Work longer than a frame: no sleep at all, and no burst of frames to catch up.
      {"work of 25 ms", 0.025, 0.004, 399},
  };
  for (const Case& c : cases) {
    Paced paced = runSchedule(kFrame, c.work, c.overshoot, 10);
    EXPECT_GE(paced.frames, c.framesInTenSeconds) << c.what;
    EXPECT_LE(paced.frames, 601) << c.what << ": never above the rate";
    // A frame waits at most its period, a late wake and a sleep too short to take.
    EXPECT_LE(paced.longest, std::max(c.work, kFrame + c.overshoot + 0.0005) + 1e-9) << c.what;
  }
}

TEST(FramePacer, SleepsOnlyWhatIsLeft) {
  EXPECT_DOUBLE_EQ(FramePacer::sleepUntil(1.0, 1.0 - 0.004), 0.004);
  EXPECT_EQ(FramePacer::sleepUntil(1.0, 1.0 - 0.0001), 0) << "due: vsync or the work held the loop back";
  EXPECT_EQ(FramePacer::sleepUntil(1.0, 1.03), 0) << "late";
  EXPECT_DOUBLE_EQ(FramePacer::nextDue(1.0, kFrame, 1.0 + 0.01), 1.0 + kFrame) << "on schedule";
  EXPECT_DOUBLE_EQ(FramePacer::nextDue(1.0, kFrame, 1.0 + kFrame + 0.005), 1.0 + kFrame)
      << "a frame late: due at once, and the one after keeps the schedule";
  EXPECT_DOUBLE_EQ(FramePacer::nextDue(1.0, kFrame, 1.5), 1.5) << "far behind: the schedule starts afresh";
}

// The player's choices, read from the save store.
class StoredChoices : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("tf_pacer_" + std::to_string(getpid()) + "_" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<Store> store_ = Store::open(dir_ / "store.db", [](const std::string&) {});
};

TEST_F(StoredChoices, RateAndBatterySaverComeFromTheStoreWhenThere) {
  FramePacer pacer;
  pacer.readSettings(*store_);
  EXPECT_EQ(pacer.rate(), 60) << "nothing stored";
  store_->setInt(FramePacer::kRateKey, 45);
  pacer.readSettings(*store_);
  EXPECT_EQ(pacer.rate(), 45);
  store_->setInt(FramePacer::kBatterySaverKey, 1);
  pacer.readSettings(*store_);
  EXPECT_EQ(pacer.rate(), 30);
  EXPECT_EQ(pacer.targetRate(), 45) << "the rate chosen is kept for when the saver is off";
}

TEST_F(StoredChoices, QualityIsTheCommandLinesThenThePlayersThenTheDevicesPick) {
  EXPECT_EQ(chosenQuality(std::nullopt, *store_), std::nullopt) << "the renderer picks for the device";
  store_->setInt(kQualityKey, 1);
  EXPECT_EQ(chosenQuality(std::nullopt, *store_), 1);
  EXPECT_EQ(chosenQuality(2, *store_), 2);
  store_->setInt(kQualityKey, 9);
  EXPECT_EQ(chosenQuality(std::nullopt, *store_), 2) << "a stored level out of range is clamped";
}

}  // namespace
}  // namespace tf
