// How the bikes ride on a flat, ramp and wall world, holding keys as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bike/Motorcycle_Controller.h"
#include "levelplay/ScoreStats.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "tests/bike/BikeWorld.h"

namespace tf::test {
namespace {

const char* const kBikes[] = {"templates/bikes/Scrambler", "templates/bikes/Streetfire", "templates/bikes/Mudhog"};

void expectCrashed(BikeWorld& w, Motorcycle_Controller& bike);

class EveryBike : public ::testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Bikes, EveryBike, ::testing::ValuesIn(kBikes));

TEST_P(EveryBike, HoldingThrottleFiveSecondsCoversFortyMetres) {
  BikeWorld w;
  w.buildTrack({});
  Motorcycle_Controller& bike = w.spawn(GetParam());
  float startX = bike.body->position().x;
  w.hold(Key::Up, true);
  w.ride(5);
  EXPECT_GE(bike.body->position().x - startX, 40.f);
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  EXPECT_LT(std::abs(bike.body->position().z), 0.01f) << "the frame left its riding plane";
}

TEST_P(EveryBike, LeaningBackLiftsTheFrontAndLettingGoBringsItDown) {
  BikeWorld w;
  w.buildTrack({});
  Motorcycle_Controller& bike = w.spawn(GetParam());
  w.hold(Key::Up, true);
  w.ride(0.5f);
  w.hold(Key::Left, true);
  float held = 0;
  // A clear wheelie, not a bump: the front tyre 30 cm up before letting go.
  while (w.frontWheelLift(bike) < 0.3f && held < 2) {
    w.ride(1.f / 60);
    held += 1.f / 60;
  }
  EXPECT_LT(held, 2.f) << "front wheel still down after 2 s of Up+Left";
  w.hold(Key::Left, false);
  w.ride(3);
  EXPECT_LT(w.frontWheelLift(bike), 0.06f) << "front wheel did not come back down";
  EXPECT_FALSE(Motorcycle_Controller::crashed);
}

struct FlipCase {
  Key lean;
  float leanFromX;  // where the rider starts leaning: up the ramp, whose top is at x = 24
  bool landsIt;     // a back flip comes down on its wheels; a front flip is left to the rider to save
};

class RampFlip : public ::testing::TestWithParam<std::tuple<const char*, FlipCase>> {
 protected:
  const FlipCase& flip() const { return std::get<1>(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Leans, RampFlip,
                         ::testing::Combine(::testing::ValuesIn(kBikes),
                                            ::testing::Values(FlipCase{Key::Left, 22, true},
                                                              FlipCase{Key::Right, 22, false})));

// Each full turn of the frame in the air is one flip on the score sheet, in its direction.
TEST_P(RampFlip, LeanOffTheRampTurnsFlipsCountedOnceEach) {
  BikeWorld w;
  w.buildTrack({.ramp = true});
  Object& statsObject = w.scene().createObject("Score");
  ScoreStats& stats = *statsObject.addComponent<ScoreStats>();
  Motorcycle_Controller& bike = w.spawn(std::get<0>(GetParam()));
  Motorcycle_Controller::score = 0;
  w.hold(Key::Up, true);
  bool leaning = false;
  float lastZ = w.pitch(bike), turned = 0;  // unwrapped pitch change, degrees
  w.ride(6, [&] {
    float z = w.pitch(bike);
    turned += deltaAngle(lastZ, z);
    lastZ = z;
    bool from = bike.body->position().x > flip().leanFromX;  // the ramp's top is at x = 24
    bool counted = stats.BackFlipCount + stats.FrontFlipCount > 0;
    if (from && !counted && !leaning && !Motorcycle_Controller::crash) w.hold(flip().lean, leaning = true);
    if (leaning && counted) w.hold(flip().lean, leaning = false);
  });
  int turns = static_cast<int>(std::lround(turned / 360));
  EXPECT_NE(turns, 0) << "no full turn";
  EXPECT_EQ(flip().lean == Key::Left, turns > 0) << "turned the wrong way";
  EXPECT_EQ(stats.BackFlipCount, std::max(turns, 0));
  EXPECT_EQ(stats.FrontFlipCount, std::max(-turns, 0));
  EXPECT_EQ(stats.BackFlipScore + stats.FrontFlipScore, 100 * std::abs(turns));
  EXPECT_EQ(Motorcycle_Controller::score, 100 * std::abs(turns));
  if (flip().landsIt) {
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(Motorcycle_Controller::crash);
  }
}


TEST_P(EveryBike, HeadFirstIntoAWallThrowsTheRiderOff) {
  BikeWorld w;
  w.buildTrack({.wall = true});
  Motorcycle_Controller& bike = w.spawn(GetParam());
  w.hold(Key::Up, true);
  w.ride(6);
  expectCrashed(w, bike);
  EXPECT_LT(bike.body->position().x, 30.f) << "the bike went through the wall";
}

void expectCrashed(BikeWorld& w, Motorcycle_Controller& bike) {
  EXPECT_TRUE(Motorcycle_Controller::crashed);
  EXPECT_FALSE(Motorcycle_Controller::isControllable);
  EXPECT_FALSE(bike.hips) << "hips joint still holds the rider";
  EXPECT_FALSE(bike.leftHand);
  EXPECT_FALSE(bike.rightFoot);
  int motorcycle = Physics::nameToLayer(w.runtime(), "Motorcycle");
  int ragdoll = Physics::nameToLayer(w.runtime(), "Ragdoll");
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(w.runtime(), motorcycle, ragdoll));
  EXPECT_EQ(bike.body->constraints(), RigidbodyConstraints::None);
  // Its wheels no longer turn, so a wreck thrown back skids to a stop.
  for (RigidBody* wheel : {bike.rearWheel.get(), bike.frontWheel.get()})
    EXPECT_TRUE(hasFlag(wheel->constraints(), RigidbodyConstraints::FreezeRotation)) << wheel->object().path();
  // The wreck tumbles but stays a wreck: nothing flies off or blows up.
  w.ride(2);
  for (RigidBody* b : bike.object().getComponentsInChildren<RigidBody>()) {
    Vec3 p = b->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << b->object().path();
    EXPECT_LT(glm::distance(p, bike.body->position()), 6.f) << b->object().path();
    EXPECT_GT(p.y, -0.5f) << b->object().path() << " fell through the ground";
  }
}

TEST(Crash, LandingOnTheRiderThrowsTheRiderOff) {
  BikeWorld w;
  w.buildTrack({});
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Streetfire");
  w.ride(0.1f);
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  // Turn the whole bike and rider upside down about a point 1.6 m up: it comes down on the rider.
  const Quat flip = quatFromEuler(Vec3(0, 0, 180));
  for (auto* b : bike.object().getComponentsInChildren<RigidBody>()) {
    Transform& t = b->transform();
    Vec3 p = t.position();
    t.setPositionAndRotation(Vec3(-p.x, 3.2f - p.y, p.z), flip * t.rotation());
  }
  w.ride(2);
  expectCrashed(w, bike);
}

// Signed pitch change (degrees) after tipping a phone by `x` (g) for 0.3 s while riding.
float pitchAfterTilt(float x) {
  BikeWorld w;
  w.buildTrack({});
  w.input().setTiltSensor(true);
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  EXPECT_TRUE(bike.isAccelerometer) << "a phone steers by tilt unless told otherwise";
  w.hold(Key::Up, true);
  w.ride(1);
  float before = w.pitch(bike);
  w.input().setTilt(Vec3(x, 0, -1));
  w.ride(0.3f);
  float d = w.pitch(bike) - before;
  return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
}

TEST(Tilt, TippingThePhoneBackRaisesTheNoseAndForwardLowersIt) {
  float level = pitchAfterTilt(0);
  EXPECT_GT(pitchAfterTilt(-0.3f), level + 3);
  EXPECT_LT(pitchAfterTilt(0.3f), level - 3);
}

TEST(Tilt, AHandAFewDegreesOffRidesAsALevelOne) {
  EXPECT_EQ(pitchAfterTilt(0.04f), pitchAfterTilt(0));
  EXPECT_EQ(pitchAfterTilt(-0.04f), pitchAfterTilt(0));
}

TEST(Crash, RidingTheFlatNeverCrashes) {
  BikeWorld w;
  w.buildTrack({});
  w.spawn("templates/bikes/Mudhog");
  w.ride(3);  // standing still
  w.hold(Key::Up, true);
  w.ride(3);
  w.hold(Key::Up, false);
  w.hold(Key::Down, true);
  w.ride(3);
  EXPECT_FALSE(Motorcycle_Controller::crash);
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

TEST(Finish, RidingIntoTheFinishStopsTheBikeWithoutACrash) {
  BikeWorld w;
  w.buildTrack({});
  Object& finish = w.scene().createObject("Finish");
  finish.setTag("Finish");
  finish.transform().setPosition(Vec3(10, 1.5f, 0));
  auto* volume = finish.addComponent<BoxCollider>();
  volume->setSize(Vec3(1, 3, 6));
  volume->setIsTrigger(true);
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  w.hold(Key::Up, true);
  w.ride(3);
  EXPECT_FALSE(Motorcycle_Controller::isControllable);
  EXPECT_FALSE(Motorcycle_Controller::crash);
  EXPECT_TRUE(hasFlag(bike.rearWheel->constraints(), RigidbodyConstraints::FreezeRotation));
  EXPECT_FLOAT_EQ(bike.body->mass(), 15);  // heavy and damped: it comes to rest past the line
  float x = bike.body->position().x;
  w.ride(2);
  EXPECT_LT(bike.body->position().x - x, 3.f);
}

}  // namespace
}  // namespace tf::test
