// The bikes on the level's physics track (content/scenes/TestTrack.json), spawned by the
// level controller as in play: 150 m of flat, a 2.5 m kicker, a landing slope, a wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bike/Motorcycle_Controller.h"
#include "bike/Register.h"
#include "levelplay/Register.h"
#include "levelplay/ScoreStats.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Platform.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/app/Settings.h"
#include "platform/content/Install.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "props/Register.h"
#include "services/Register.h"
#include "tests/bike/BikeWorld.h"

namespace tf::test {
namespace {

class TestTrack {
 public:
  explicit TestTrack(int bike) {
    rt_.log().setEcho(false);
    installContent(rt_, TF_CONTENT_DIR);
    dir_ = std::filesystem::temp_directory_path() / uniqueTempName("tf_track");
    std::filesystem::remove_all(dir_);
    Store& store = rt_.provide(Store::open(dir_ / "store.db", [](const std::string&) {}));
    store.setInt("Tutorial", 1);  // no first-start tutorial in the way
    store.setInt("SelectedBike", bike);
    CommandLine cl;
    cl.mode = RunMode::Headless;
    host_.store = &store;
    installPlatform(rt_, cl, host_);
    applySettings(rt_);
    registerServices(rt_);
    registerBike(rt_);
    registerProps(rt_);
    registerLevelplay(rt_);
    std::string error;
    if (!rt_.loadSceneNow("TestTrack", &error)) throw std::runtime_error(error);
  }
  ~TestTrack() {
    rt_.unloadScene();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  template <class Fn>
  void ride(float seconds, Fn&& each) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
      each();
      rt_.frame(1.f / 60);
    }
  }
  void ride(float seconds) {
    ride(seconds, [] {});
  }
  void hold(Key key, bool down) { rt_.service<Input>()->setKey(key, down); }
  Motorcycle_Controller& bike() { return *Motorcycle_Controller::instance; }
  Runtime& runtime() { return rt_; }

 private:
  Runtime rt_{11};
  ScriptHost host_;
  std::filesystem::path dir_;
};

class OnTestTrack : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Bikes, OnTestTrack, ::testing::Values(0, 1, 2));

TEST_P(OnTestTrack, FiveSecondsOfThrottleCoverFortyMetres) {
  TestTrack track(GetParam());
  track.ride(4.2f);  // the start countdown hands over the controls at 4 s
  ASSERT_TRUE(Motorcycle_Controller::instance);
  float start = track.bike().body->position().x;
  track.hold(Key::Up, true);
  track.ride(5);
  EXPECT_GE(track.bike().body->position().x - start, 40.f);
  EXPECT_FALSE(Motorcycle_Controller::crash);
}

TEST_P(OnTestTrack, UpAndLeftLiftTheFrontAndLettingLeftGoSetsItDown) {
  TestTrack track(GetParam());
  track.ride(4.2f);
  Motorcycle_Controller& bike = track.bike();
  float rest = bike.frontWheel->position().y;
  track.hold(Key::Up, true);
  track.ride(0.5f);
  track.hold(Key::Left, true);
  float held = 0;
  while (bike.frontWheel->position().y - rest < 0.3f && held < 2) {
    track.ride(1.f / 60);
    held += 1.f / 60;
  }
  EXPECT_LT(held, 2.f) << "front wheel still down after 2 s of Up+Left";
  track.hold(Key::Left, false);
  float lowest = 1e9f;
  track.ride(3, [&] { lowest = std::min(lowest, bike.frontWheel->position().y - rest); });
  EXPECT_LT(lowest, 0.06f) << "front wheel did not come back down";
  EXPECT_FALSE(Motorcycle_Controller::crash);
}

struct Flip {
  const char* name;
  Key lean;
  float fromX;  // where the lean starts; the kicker runs from x = 150 to its lip at 160
};

class FlipOffTheKicker : public ::testing::TestWithParam<std::tuple<int, Flip>> {};
INSTANTIATE_TEST_SUITE_P(Bikes, FlipOffTheKicker,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(Flip{"Back", Key::Left, 154}, Flip{"Front", Key::Right, 158})));

// Each full turn of the frame is one flip on the score sheet, in its own direction; the
// bike lands and rides on over the big kicker, then meets the wall still on the throttle.
TEST_P(FlipOffTheKicker, EveryFullTurnCountsOnceAndTheBikeLandsIt) {
  const auto& [bikeIndex, flip] = GetParam();
  TestTrack track(bikeIndex);
  track.ride(4.2f);
  ASSERT_TRUE(ScoreStats::instance);
  ScoreStats& stats = *ScoreStats::instance;
  track.hold(Key::Up, true);
  bool leaning = false;
  float crashedAtX = -1;  // where the frame was when the rider came off
  float lastX = 0, turned = 0;  // unwrapped pitch change, degrees
  float lastZ = eulerFromQuat(track.bike().body->rotation()).z;
  // A structured binding is captured through a copy of its own: clang 14 refuses it otherwise.
  track.ride(32, [&, flip = flip] {
    Motorcycle_Controller& b = track.bike();
    float x = b.body->position().x, z = eulerFromQuat(b.body->rotation()).z;
    if (x < 220) turned += deltaAngle(lastZ, z);
    lastZ = z;
    bool counted = stats.BackFlipCount + stats.FrontFlipCount > 0;
    if (x > flip.fromX && lastX <= flip.fromX) track.hold(flip.lean, leaning = true);
    if (leaning && counted) track.hold(flip.lean, leaning = false);
    if (Motorcycle_Controller::crash && crashedAtX < 0) crashedAtX = x;
    lastX = x;
  });
  int turns = static_cast<int>(std::lround(turned / 360));
  EXPECT_NE(turns, 0) << "no full turn";
  EXPECT_EQ(stats.BackFlipCount, std::max(turns, 0));
  EXPECT_EQ(stats.FrontFlipCount, std::max(-turns, 0));
  EXPECT_EQ(stats.BackFlipScore + stats.FrontFlipScore, 100 * std::abs(turns));
  EXPECT_EQ(flip.lean == Key::Left, turns > 0) << "turned the wrong way";
  EXPECT_EQ(std::abs(turns), 1) << "leaning until the flip counts turns exactly one";
  EXPECT_TRUE(Motorcycle_Controller::crashed) << "the wall at x = 380 should throw the rider off";
  EXPECT_GT(crashedAtX, 370) << "the rider came off before the wall";
  EXPECT_LT(crashedAtX, 380) << "the bike went through the wall";
}

}  // namespace
}  // namespace tf::test
