#include <gtest/gtest.h>
#include <unistd.h>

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

TEST(FramePacer, SleepsOnlyWhatIsLeftAndLearnsItsOvershoot) {
  FramePacer pacer;
  EXPECT_DOUBLE_EQ(pacer.sleepBefore(kFrame, 0.004), kFrame - 0.004);
  EXPECT_EQ(pacer.sleepBefore(kFrame, kFrame - 0.0001), 0) << "due: vsync or the work held the loop back";
  EXPECT_EQ(pacer.sleepBefore(kFrame, 0.03), 0) << "late";
  for (int i = 0; i < 100; ++i) pacer.slept(0.010, 0.0103);  // each sleep 0.3 ms long
  EXPECT_NEAR(pacer.sleepBefore(kFrame, 0.004), kFrame - 0.004 - 0.0003, 2e-5);
  for (int i = 0; i < 100; ++i) pacer.slept(0.010, 0.5);  // a stalled machine
  EXPECT_NEAR(pacer.sleepBefore(kFrame, 0.004), kFrame - 0.004 - 0.002, 1e-9) << "never cut by more than 2 ms";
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
