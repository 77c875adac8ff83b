// The player's control settings as the bike honours them: tilt or touch steering, a
// desktop without a tilt, automatic throttle, the tilt's sensitivity, and no input
// before GO.
#include <gtest/gtest.h>

#include "bike/RideSettings.h"
#include "levelplay/Checkpoint.h"
#include "levelplay/GameManager.h"
#include "platform/anim/AnimatorController.h"
#include "platform/content/Template.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "tests/bike/BikeWorld.h"

namespace tf::test {
namespace {

// The tests here set a world up before any bike runs, ride for a short simulated time, then read
// back the controller's flags, the input's tilt or the distance moved. Steering, throttle and
// sensitivity choices go into the store ahead of the spawn, with a key left unwritten where the
// default is being checked. Level swaps the direct spawn for a GameManager that brings in the bike
// and opens the controls after its start delay. The tests built on it follow held keys, the
// phone's resting angle and the brake view across that moment.
struct Steering {
  const char* name;
  bool tiltSensor;      // a phone (true) or a desktop
  const char* setting;  // "MobileControlType"; null: never chosen
  // Tilt needs both a sensor and a setting other than "Touch": DesktopTilt expects false although
  // "Tilt" is stored, while PhoneNothingChosen expects true with nothing stored.
  bool tiltSteers;
};
void PrintTo(const Steering& s, std::ostream* os) { *os << s.name; }

class SteeringSetting : public ::testing::TestWithParam<Steering> {};
INSTANTIATE_TEST_SUITE_P(Settings, SteeringSetting,
                         ::testing::Values(Steering{"PhoneNothingChosen", true, nullptr, true},
                                           Steering{"PhoneTilt", true, "Tilt", true},
                                           Steering{"PhoneTouch", true, "Touch", false},
                                           Steering{"DesktopNothingChosen", false, nullptr, false},
                                           Steering{"DesktopTilt", false, "Tilt", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SteeringSetting, DecidesWhetherTiltSteersAndTheControlKeyFollows) {
  const Steering& c = GetParam();
  BikeWorld w;
  w.buildTrack({});
  w.input().setTiltSensor(c.tiltSensor);
  Store& store = *w.runtime().service<Store>();
  // A null setting must leave the key unwritten, otherwise the "never chosen" rows would test a
  // stored value instead of the default.
  if (c.setting) store.setString(RideSettings::kSteering, c.setting);
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  w.ride(0.1f);
  EXPECT_EQ(bike.isAccelerometer, c.tiltSteers);
  // The key is an integer, 1 for tilt and 0 for anything else, and is written from the decision
  // above by the time the bike has run 0.1 s.
  EXPECT_EQ(store.getInt(RideSettings::kControl), c.tiltSteers ? 1 : 0);
  // The level hook that reads "control" comes to the same answer.
  bike.currentControl();
  EXPECT_EQ(bike.isAccelerometer, c.tiltSteers);
}

// On a desktop a released lean comes back upright; it used to stay until a tilt undid it.
TEST(Steering, ADesktopLeanLetGoComesBackUpright) {
  BikeWorld w;
  w.buildTrack({});
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  w.ride(0.5f);
  w.hold(Key::Left, true);
  w.ride(0.3f);
  w.hold(Key::Left, false);
  // The lean has to be seen first. If the target had never moved, the check for its return below
  // would pass without proving anything.
  ASSERT_GT(bike.hips->targetPosition().x, 0.05f) << "the rider leant back";
  w.ride(1.5f);
  EXPECT_NEAR(bike.hips->targetPosition().x, bike.leanNormalTargetPosition.x, 0.01f);
}

struct Throttle {
  const char* name;
  const char* autoAcceleration;  // stored "AutoAcceleration"; null: never chosen
  bool upHeld, downHeld;
  // The flags expected after two seconds. With automatic throttle on and Down held, only the brake
  // is set, so braking wins over the automatic throttle.
  bool accelerates, brakes;
};
void PrintTo(const Throttle& t, std::ostream* os) { *os << t.name; }

class AutoAcceleration : public ::testing::TestWithParam<Throttle> {};
INSTANTIATE_TEST_SUITE_P(Settings, AutoAcceleration,
                         ::testing::Values(Throttle{"OnHoldsTheThrottle", "True", false, false, true, false},
                                           Throttle{"OnDownStillBrakes", "True", false, true, false, true},
                                           Throttle{"OffWaitsForUp", "False", false, false, false, false},
                                           Throttle{"OffUpAccelerates", "False", true, false, true, false},
                                           Throttle{"NeverChosenIsOff", nullptr, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AutoAcceleration, HoldsTheThrottleWhileRiding) {
  const Throttle& c = GetParam();
  BikeWorld w;
  w.buildTrack({});
  if (c.autoAcceleration) w.runtime().service<Store>()->setString(RideSettings::kAutoAcceleration, c.autoAcceleration);
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  // Distance is measured from here, so the limits below don't depend on where the bike was put
  // down.
  float x0 = bike.body->position().x;
  w.hold(Key::Up, c.upHeld);
  w.hold(Key::Down, c.downHeld);
  w.ride(2);
  EXPECT_EQ(bike.accelerate, c.accelerates);
  EXPECT_EQ(bike.brake, c.brakes);
  // The flag alone could be set without driving the wheels, so the movement is checked too: over 5
  // units in 2 s with throttle, under 0.5 without it or with the brake on from rest.
  if (c.accelerates) EXPECT_GT(bike.body->position().x - x0, 5) << "the throttle moved nothing";
  else EXPECT_LT(bike.body->position().x - x0, 0.5f);
}

TEST(TiltSensitivity, TheStoredSettingReachesTheTiltAndIsKeptInRange) {
  // Stored values inside the range pass through, as 1.5 does; 10 comes out as the upper limit and
  // 0 as the lower one.
  struct Case {
    float stored, used;
  } cases[] = {{1.5f, 1.5f}, {0.5f, 0.5f}, {10, Input::kMaxTiltSensitivity}, {0, Input::kMinTiltSensitivity}};
  for (const Case& c : cases) {
    BikeWorld w;
    w.runtime().service<Store>()->setFloat(RideSettings::kTiltSensitivity, c.stored);
    w.spawn("templates/bikes/Scrambler");
    w.ride(0.1f);
    EXPECT_FLOAT_EQ(w.input().tiltSensitivity(), c.used) << c.stored;
  }
  // A separate world whose store never had the key written, so the 1 expected below is the default
  // and not a leftover from the cases above.
  BikeWorld unset;
  unset.spawn("templates/bikes/Scrambler");
  unset.ride(0.1f);
  EXPECT_FLOAT_EQ(unset.input().tiltSensitivity(), 1);
}

// A level with its controller, the bike spawned at the start and GO 4 s later.
struct Level {
  BikeWorld w;
  // Owned by the scene inside w, so it must not be used once its object is destroyed.
  GameManager* gm;
  Level() {
    w.buildTrack({});
    Object& start = w.scene().createObject("StartPoint");
    gm = w.scene().createObject("GameManager").addComponent<GameManager>();
    gm->StartPoint = start;
    gm->Bikes.push_back(w.runtime().assets().load<Template>("templates/bikes/Scrambler"));
    w.scene().createObject("Checkpoint").addComponent<Checkpoint>();
  }
  // Dereferences the static instance unchecked. The bike registers itself only once the level has
  // run, so call this after at least one ride.
  Motorcycle_Controller& bike() { return *Motorcycle_Controller::instance; }
};

TEST(Go, NoInputMovesTheBikeBeforeGoAndHeldKeysCountFromThen) {
  Level level;
  level.w.hold(Key::Up, true);
  level.w.hold(Key::Right, true);
  level.w.ride(0.5f);
  // Taken after half a second so that the bike's settling on its wheels isn't mistaken for riding
  // off.
  const Vec3 standing = level.bike().body->position();
  // Together with the 0.5 s above this stops 0.1 s short of GO: with a delay of 4 s, 0.5 + 3.4 =
  // 3.9 s.
  level.w.ride(GameManager::kStartDelay - 0.6f);
  EXPECT_FALSE(level.bike().accelerate || level.bike().right);
  EXPECT_LT(glm::distance(level.bike().body->position(), standing), 0.05f) << "the bike rode off before GO";
  // Right is let go before GO, so only the throttle is still held when the controls open. The next
  // ride ends one second after GO.
  level.w.hold(Key::Right, false);
  level.w.ride(1.1f);
  EXPECT_TRUE(level.bike().accelerate);
  EXPECT_GT(level.bike().body->position().x - standing.x, 0.5f) << "the throttle held through GO did nothing";
}

TEST(Go, ThePhoneAsHeldAtGoIsLevelAndAgainOnResume) {
  Level level;
  level.w.input().setTiltSensor(true);
  level.w.input().setTilt(Vec3(0.3f, 0, -0.95f));  // held tipped, as a phone in two hands is
  level.w.ride(1);
  EXPECT_GT(level.w.input().steeringTilt(), 0.5f) << "before GO nothing is level yet";
  level.w.ride(GameManager::kStartDelay);
  // The same tipped pose that read above 0.5 before GO now reads exactly 0, because it has become
  // the level.
  EXPECT_EQ(level.w.input().steeringTilt(), 0);
  level.gm->GamePause();
  level.w.input().setTilt(Vec3(-0.2f, 0, -0.98f));
  level.w.ride(0.5f);
  level.gm->GameResume();
  // No frame runs between GameResume and this check, so the new level must be taken inside that
  // call.
  EXPECT_EQ(level.w.input().steeringTilt(), 0);
  level.w.input().setTilt(Vec3(0.1f, 0, -0.99f));
  // From the level of -0.2 taken on resume, 0.1 is a tip of 0.3 one way. Measured from the earlier
  // level of 0.3 it would be 0.2 the other way, and this would fail.
  EXPECT_GT(level.w.input().steeringTilt(), 0.5f) << "tipping on from the new level steers";
}

// A bike template cannot name the level's camera, so the bike takes its animator at start:
// the brake view then plays when the brake goes on.
TEST(BrakeView, TheBikePlaysItOnTheLevelsCamera) {
  Level level;
  Object& cameraObject = level.w.scene().createObject("Main Camera");
  // The camera and its animator have to be in place before the first ride, since the bike looks
  // for them only as it starts.
  level.gm->Maincamera = cameraObject.addComponent<Camera>();
  Animator* animator = cameraObject.addComponent<Animator>();
  animator->controller = level.w.runtime().assets().load<AnimatorController>("animators/BrakeView.json");
  level.w.ride(GameManager::kStartDelay + 0.1f);
  ASSERT_EQ(level.bike().mainCameraForSpeed.get(), animator);
  EXPECT_FALSE(animator->getBool("speedIncrease"));
  level.w.hold(Key::Down, true);
  level.w.ride(0.1f);
  // Despite its name, this animator flag goes up with the brake. It was false just before Down was
  // pressed, so the key is what raised it.
  EXPECT_TRUE(animator->getBool("speedIncrease"));
}

}  // namespace
}  // namespace tf::test
