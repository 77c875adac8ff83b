// The rider's body volume: crash once, finish, sounds, and the order of the two tests.
#include <gtest/gtest.h>

#include "bike/BodyTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "tests/bike/BikeWorld.h"

namespace tf::test {
namespace {

// A box that reports overlaps but does not block the bike. The object's name comes from the tag,
// so "Finish" gives "FinishVolume".
Object& volume(Scene& s, const std::string& tag, const Vec3& centre, const Vec3& size) {
  Object& o = s.createObject(tag + "Volume");
  o.setTag(tag);
  o.transform().setPosition(centre);
  auto* box = o.addComponent<BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  return o;
}

// Takes the first trigger whose object and parents are all active, skipping hidden ones. Throwing
// ends the test with a message instead of handing back a null reference.
BodyTrigger& riderTrigger(Motorcycle_Controller& bike) {
  for (BodyTrigger* t : bike.object().getComponentsInChildren<BodyTrigger>())
    if (t->object().activeInHierarchy()) return *t;
  throw std::runtime_error("no rider trigger shown");
}

TEST(BodyTrigger, CrashSoundsPlayOnceAtTheCrash) {
  BikeWorld w;
  w.buildTrack({.wall = true});
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  // These six frames let the controller's start run, which clears the static crash flags; a crash
  // left by an earlier test would otherwise end the loop below at once.
  w.ride(0.1f);
  BodyTrigger& trigger = riderTrigger(bike);
  ASSERT_TRUE(trigger.bonesCrackSC && trigger.hitSC && trigger.oohCrowdSC);
  EXPECT_FALSE(trigger.hitSC->isPlaying());
  EXPECT_EQ(trigger.hitSC->rolloffMode, AudioRolloffMode::Linear);
  w.hold(Key::Up, true);
  float t = 0;
  // Rides one frame at a time and stops at the crash, so the sounds are checked while they should
  // still be playing. Six seconds is the limit if no crash comes.
  for (; t < 6 && !Motorcycle_Controller::crashed; t += 1.f / 60) w.ride(1.f / 60);
  ASSERT_TRUE(Motorcycle_Controller::crashed);
  EXPECT_TRUE(trigger.bonesCrackSC->isPlaying());
  EXPECT_TRUE(trigger.hitSC->isPlaying());
  EXPECT_TRUE(trigger.oohCrowdSC->isPlaying());
  EXPECT_EQ(BodyTrigger::ins.get(), &trigger);
}

TEST(BodyTrigger, ASecondGroundContactChangesNothing) {
  BikeWorld w;
  w.buildTrack({.wall = true});
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  w.hold(Key::Up, true);
  w.ride(6);
  ASSERT_TRUE(Motorcycle_Controller::crashed);
  // The level puts the bike back together by hand; another touch must not undo it.
  Motorcycle_Controller::isControllable = true;
  // Freezing Z alone serves as a marker: if the crash were handled again, a change to the
  // constraints or to isControllable would show in the checks below.
  bike.body->setConstraints(RigidbodyConstraints::FreezePositionZ);
  w.ride(2);
  EXPECT_TRUE(Motorcycle_Controller::isControllable);
  EXPECT_EQ(bike.body->constraints(), RigidbodyConstraints::FreezePositionZ);
}

TEST(BodyTrigger, GroundAfterTheFinishStillCrashes) {
  BikeWorld w;
  w.buildTrack({.wall = true});
  // The volume fills x = 2.25 to 2.75 from the ground up to 3 m, well before the wall at x = 30.
  volume(w.scene(), "Finish", Vec3(2.5f, 1.5f, 0), Vec3(0.5f, 3, 6));
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  w.hold(Key::Up, true);
  w.ride(1.5f);
  ASSERT_FALSE(Motorcycle_Controller::isControllable) << "the finish was not reached";
  EXPECT_FALSE(Motorcycle_Controller::crash);
  // Carried on by hand into the wall, the rider still comes off.
  bike.body->setMass(2);
  bike.body->setDrag(0);
  // Each body gets the same speed, so the joints are not pulled apart. At 14 m/s the 27.5 m from
  // the finish to the wall take about 2 s, within the 3 s ridden.
  for (auto* b : bike.object().getComponentsInChildren<RigidBody>()) b->setVelocity(Vec3(14, 0, 0));
  w.ride(3);
  EXPECT_TRUE(Motorcycle_Controller::crash);
}

TEST(BodyTrigger, StopsssMakesTheBikeInPlayHeavyAndDamped) {
  BikeWorld w;
  // No track is built: the test reads only the frame's settings, so it does not matter that the
  // bike falls for six frames.
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Mudhog");
  w.ride(0.1f);
  riderTrigger(bike).stopsss();
  EXPECT_FLOAT_EQ(bike.body->mass(), 15);
  EXPECT_FLOAT_EQ(bike.body->drag(), 4);
  EXPECT_FLOAT_EQ(bike.body->angularDrag(), 5);
}

TEST(BodyTrigger, PlayerBikeFailssssMarksTheRaceLost) {
  BikeWorld w;
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Mudhog");
  w.ride(0.1f);
  BodyTrigger& trigger = riderTrigger(bike);
  // Set to true first, so the check below proves that the call clears it.
  trigger.race_Win = true;
  trigger.PlayerBikeFailssss();
  EXPECT_FALSE(trigger.race_Win);
  EXPECT_TRUE(trigger.race_lose);
  // No frame runs after the call, so both delayed calls must still be waiting.
  EXPECT_TRUE(trigger.isInvoking("ShowDialogbox"));
  EXPECT_TRUE(trigger.isInvoking("MultiplayerIntertial"));
}

}  // namespace
}  // namespace tf::test
