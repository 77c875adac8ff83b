// How every bike rides at 30, 60 and 120 frames a second: the manoeuvres a player tries,
// each held to what a player should get from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "tests/ride/RideMeasures.h"
#include "tests/ride/RidePatterns.h"

namespace tf::ride {
namespace {

constexpr float kTestTrackKicker = 160;     // x of the lip of TestTrack's 2.5 m kicker
constexpr float kTestTrackBigKicker = 280;  // and of the 3 m kicker on its 10 m plateau
constexpr float kLevel0KickerAt = 10;       // s of full throttle from GO to Level0's kicker

using BikeAndRate = std::tuple<int, float>;

std::string caseName(const ::testing::TestParamInfo<BikeAndRate>& info) {
  return std::string(kBikeNames[std::get<0>(info.param)]) + "_" +
         std::to_string(static_cast<int>(std::lround(1 / std::get<1>(info.param)))) + "fps";
}

class EveryBike : public ::testing::TestWithParam<BikeAndRate> {
 protected:
  ride::Setup setup() const { return ride::Setup::of(std::get<0>(GetParam()), std::get<1>(GetParam())); }
};
INSTANTIATE_TEST_SUITE_P(Rides, EveryBike,
                         ::testing::Combine(::testing::Range(0, kBikeCount), ::testing::ValuesIn(kFrameTimes)),
                         caseName);

TEST_P(EveryBike, ThrottleAloneOnTheFlatKeepsTheFrontDownForTenSeconds) {
  Throttle t = throttleOnFlat(setup());
  EXPECT_FALSE(t.crashed);
  EXPECT_LE(t.maxFrontLift, 0.3f) << "m of front wheel lift";
  EXPECT_GE(t.distance5s, 40) << "m in the first 5 s";
}

TEST_P(EveryBike, AWheelieLiftsWithinASecondClimbsSlowlyEnoughToCatchAndComesDownWhenLetGo) {
  // From a rolling start and at the speed a wheelie is usually pulled at.
  for (float speed : {6.f, 12.f}) {
    Wheelie held = wheelieHeld(setup(), speed);
    EXPECT_TRUE(held.lifted) << "from " << speed << " m/s";
    EXPECT_LE(held.lift, 1) << "s from pressing Left to the front 0.3 m up, from " << speed << " m/s";
    EXPECT_TRUE(held.looped) << "Left held 6 s from " << speed << " m/s and the bike never went over";
    EXPECT_GE(held.toLoop, 1.5f) << "s from the lift to the balance point, from " << speed << " m/s";
  }
  // Let go at 30, 45 and 60 degrees, the throttle still held: the front comes down.
  for (float at : {30.f, 45.f, 60.f}) {
    WheelieCatch c = wheelieLetGo(setup(), at);
    EXPECT_TRUE(c.cameDown) << "let go at " << at << " degrees";
    EXPECT_LE(c.down, 1.5f) << "s to come down, let go at " << at << " degrees";
    EXPECT_FALSE(c.crashed) << "let go at " << at << " degrees";
  }
}

TEST_P(EveryBike, AShortLeftTapLiftsTheFrontLessThanTwentyDegreesAndItComesBack) {
  Tap t = leanTap(setup(), Key::Left, 0.2f, true);
  EXPECT_LT(t.maxPitch, 20) << "degrees of wheelie";
  EXPECT_LT(std::abs(t.settledPitch), 8) << "degrees off the riding pitch 2 s later";
  EXPECT_FALSE(t.crashed);
}

TEST_P(EveryBike, AShortRightTapKeepsBothWheelsNearTheGround) {
  for (bool moving : {false, true}) {
    Tap t = leanTap(setup(), Key::Right, 0.15f, moving);
    EXPECT_LE(t.maxFrontLift, 0.3f) << (moving ? "riding" : "standing");
    EXPECT_LE(t.maxRearLift, 0.3f) << (moving ? "riding" : "standing");
    EXPECT_FALSE(t.crashed);
  }
}

TEST_P(EveryBike, BrakingAndLeaningForwardAtTwelveMetresASecondLiftsTheRearButKeepsTheRider) {
  Stoppie s = brakeAndLeanForward(setup(), 12);
  EXPECT_GE(s.entrySpeed, 12);
  EXPECT_GE(s.maxRearLift, 0.1f) << "m of rear wheel lift";
  EXPECT_FALSE(s.crashed) << "the rider was thrown";
}

TEST_P(EveryBike, LeansTurnTheBikeInTheAirAlikeBothWays) {
  float back = airTurnRate(setup(), Key::Left), forward = -airTurnRate(setup(), Key::Right);
  for (float rate : {back, forward}) {
    EXPECT_GE(rate, 0.8f) << "turns a second";
    EXPECT_LE(rate, 1.6f) << "turns a second";
  }
  EXPECT_LE(std::max(back, forward) / std::min(back, forward), 1.5f);
}

TEST_P(EveryBike, AJumpKeepsItsSpeedAndTheKickersLandingCatchesItAtFullSpeed) {
  Jump drop = dropOff(setup());
  EXPECT_GE(drop.speedKept2s, 0.9f) << "of the horizontal speed after 2 s of flight";
  Jump kick = jumpOff(setup(), Course::level("TestTrack"), kTestTrackKicker);
  EXPECT_GT(kick.airTime, 0.5f) << "s: no jump at all";
  EXPECT_LE(kick.length, 20) << "m: past the end of the landing";
  EXPECT_FALSE(kick.crashed);
}

// Each flip with the lean let go anywhere in a window a rider can hit.
TEST_P(EveryBike, OneBackFlipAndOneFrontFlipLandOffTheTestTrackKicker) {
  for (Key lean : {Key::Left, Key::Right}) {
    for (float letGo : {300.f, 330.f}) {
      Flip f = flipOff(setup(), Course::level("TestTrack"), kTestTrackKicker, lean, letGo);
      std::string what = std::string(lean == Key::Left ? "back" : "front") + " flip let go at " +
                         std::to_string(static_cast<int>(letGo));
      EXPECT_EQ(f.backFlips, lean == Key::Left ? 1 : 0) << what;
      EXPECT_EQ(f.frontFlips, lean == Key::Right ? 1 : 0) << what;
      EXPECT_FALSE(f.crashed) << what;
    }
  }
}

TEST_P(EveryBike, ADoubleBackFlipLandsOffTheTestTrackBigKicker) {
  for (float letGo : {630.f, 660.f}) {
    Flip f = flipOff(setup(), Course::level("TestTrack"), kTestTrackBigKicker, Key::Left, letGo);
    EXPECT_EQ(f.backFlips, 2) << "let go at " << letGo;
    EXPECT_FALSE(f.crashed) << "let go at " << letGo;
  }
}

// Human-like ways through Level0: nearly all of them finish, and none leaves the bike stuck.
TEST_P(EveryBike, Level0FinishesForTwelveOfFourteenWaysOfRidingIt) {
  for (int rider : {0, 1}) {
    ride::Setup s = setup();
    s.rider = rider;
    s.phone = true;  // the tilt jitter needs a tilt to steer by
    int finished = 0;
    std::string failed;
    for (const Pattern& p : playerPatterns(kLevel0KickerAt)) {
      Outcome o = replay(s, Course::level("Level0"), p.script, 60);
      EXPECT_FALSE(o.stuck) << p.name << " rider " << rider;
      if (o.finished && !o.crashed)
        ++finished;
      else
        failed += " " + p.name;
    }
    EXPECT_GE(finished, 12) << "rider " << rider << " did not finish:" << failed;
  }
}

// The lean's torques are the air's only with both wheels off the ground: riding, in a
// steep wheelie on the rear tyre, and off a ledge.
TEST(InAir, IsSetFromTheWheelsEveryStep) {
  RideRig rig(Profile{{{-20, 0}, {60, 0}, {60.2f, -30}, {400, -30}}}, RideRig::Options{});
  Motorcycle_Controller& bike = rig.bike();
  int riding = 0, wheelie = 0, flying = 0;
  rig.ride(9, Script{press(0, Key::Up), press(1.5f, Key::Left), release(3.2f, Key::Left)}, [&](const Sample& f) {
    if (f.crashed) return;
    if (f.frontLift < 0.02f && f.rearLift < 0.02f) {
      EXPECT_FALSE(bike.inAir) << "riding at " << f.t << " s";
      ++riding;
    } else if (f.rearLift < 0.02f && f.pitch > 45) {
      EXPECT_FALSE(bike.inAir) << "wheelie at " << f.pitch << " degrees";
      ++wheelie;
    } else if (f.position.y < -1 && f.frontLift > 1.5f && f.rearLift > 1.5f) {  // past the front ray's 1.5 m
      EXPECT_TRUE(bike.inAir) << "off the ledge at " << f.t << " s";
      ++flying;
    }
  });
  // Each case was met, or the ride did not test it.
  EXPECT_GT(riding, 10);
  EXPECT_GT(wheelie, 3);
  EXPECT_GT(flying, 10);
}

// A track is a mesh of pieces, one per profile point, and the joints between them lie in
// its surface: a tyre meeting one is given the surface's normal, not the edge's, or every
// joint knocks it like a step. Some of the loss remains (the tyres still lift a little at
// the joints), so the measure is how much of the ride a jointed flat keeps; before the
// normals were mended it kept 74-88 %.
TEST(TrackJoints, AFlatMadeOfManyPiecesKeepsMostOfTheRide) {
  Profile pieces;
  for (float x = -20; x <= 400; x += 2) pieces.points.push_back(Vec2(x, 0));
  for (int bike = 0; bike < kBikeCount; ++bike) {
    RideRig::Options options;
    options.bike = bike;
    float onOne = 0, onMany = 0;
    {
      RideRig one(Profile::flat(400), options);
      one.ride(6, Script{press(0, Key::Up)});
      onOne = one.last().position.x;
    }
    {
      RideRig many(pieces, options);
      many.ride(6, Script{press(0, Key::Up)});
      onMany = many.last().position.x;
    }
    EXPECT_GE(onMany, 0.9f * onOne) << kBikeNames[bike] << ": m ridden in 6 s on 2 m pieces, against one piece";
  }
}

// Upside down, the frame's down points from the hubs up through the bike and its rider;
// the wheels' rays must not take them for ground, or the flip turns at the ground's rate.
TEST(InAir, StaysSetUpsideDown) {
  RideRig rig(Profile{{{-20, 0}, {60, 0}, {60.2f, -40}, {400, -40}}}, RideRig::Options{});
  Motorcycle_Controller& bike = rig.bike();
  rig.input().setKey(Key::Up, true);
  ASSERT_TRUE(rig.rideUntil(12, [](const Sample& f) { return f.position.x > 60.5f && f.airborne(); }));
  rig.ride(0.25f);
  rig.input().setKey(Key::Left, true);
  int inverted = 0;
  rig.ride(1.5f, Script{}, [&](const Sample& f) {
    if (f.crashed || f.pitch < 120 || f.pitch > 240) return;
    EXPECT_TRUE(bike.inAir) << "upside down at " << f.pitch << " degrees";
    ++inverted;
  });
  EXPECT_GT(inverted, 5) << "the flip never turned the bike over";
}

// The same script at 30, 60 and 120 frames a second ends alike. A key is seen from the
// first frame at or after its time, so every time here falls on a frame at all three
// rates (a 0.15 s tap would be held 0.167 s at 30 frames a second, a different input),
// and between two 0.02 s physics steps: a key at a step's very end reaches that step or
// the next by the rounding of the frame clock, which differs from rate to rate.
constexpr float frame30(int n) { return n / 30.f; }  // n not a multiple of 3

struct Scripted {
  const char* name;
  const char* scene;
  Script (*script)(int bike);
  float seconds;
  int backFlips;  // what the script is for, at 60 frames a second
};
void PrintTo(const Scripted& s, std::ostream* os) { *os << s.name; }

// Full throttle from GO to leaving TestTrack's kicker, for each bike, in 1/30 s frames.
constexpr int kTakeOff[kBikeCount] = {346, 343, 373};

const Scripted kScripts[] = {
    {"ThrottleAndTaps", "TestTrack",
     [](int) {
       return Script{press(0, Key::Up), press(frame30(61), Key::Left), release(frame30(67), Key::Left),
                     press(frame30(106), Key::Right), release(frame30(112), Key::Right)};
     },
     8, 0},
    {"BackFlipOffTheKicker", "TestTrack",
     [](int bike) {
       return Script{press(0, Key::Up), press(frame30(kTakeOff[bike]), Key::Left),
                     release(frame30(kTakeOff[bike] + 30), Key::Left)};
     },
     16, 1},
    {"Level0AtFullThrottle", "Level0", [](int) { return Script{press(0, Key::Up)}; }, 40, 0},
};

class SameScript : public ::testing::TestWithParam<std::tuple<int, Scripted>> {};
INSTANTIATE_TEST_SUITE_P(FrameRates, SameScript,
                         ::testing::Combine(::testing::Range(0, kBikeCount), ::testing::ValuesIn(kScripts)),
                         [](const auto& info) {
                           return std::string(kBikeNames[std::get<0>(info.param)]) + "_" + std::get<1>(info.param).name;
                         });

TEST_P(SameScript, EndsAlikeAtEveryFrameRate) {
  const auto& [bike, scripted] = GetParam();
  const Script script = scripted.script(bike);
  Outcome at60 = replay(ride::Setup::of(bike, 1.f / 60), Course::level(scripted.scene), script, scripted.seconds);
  EXPECT_EQ(at60.backFlips, scripted.backFlips) << "the script does not do what it is for";
  EXPECT_FALSE(at60.crashed);
  for (float dt : {1.f / 30, 1.f / 120}) {
    Outcome o = replay(ride::Setup::of(bike, dt), Course::level(scripted.scene), script, scripted.seconds);
    const int fps = static_cast<int>(std::lround(1 / dt));
    EXPECT_NEAR(o.distance5s, at60.distance5s, 0.02f * at60.distance5s) << fps << " fps: m in the first 5 s";
    EXPECT_EQ(o.backFlips, at60.backFlips) << fps << " fps";
    EXPECT_EQ(o.frontFlips, at60.frontFlips) << fps << " fps";
    EXPECT_EQ(o.crashed, at60.crashed) << fps << " fps";
    EXPECT_EQ(o.finished, at60.finished) << fps << " fps";
  }
}

}  // namespace
}  // namespace tf::ride
