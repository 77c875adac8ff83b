// The physics zones: pushes on entry, forces held inside, turning zones, releases and
// the animator switches, each in a small scene of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include "bike/Motorcycle_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Json.h"
#include "props/AddForce.h"
#include "props/AirGravity.h"
#include "props/Bikehandler.h"
#include "props/ChangeRotationofbike.h"
#include "props/RigidBodyFalse.h"
#include "props/StuntsBike.h"
#include "tests/props/PropsWorld.h"

namespace tf::test {
namespace {

// The physics step length that the expected speeds are worked out with. It has to agree with the
// runtime's step, or the push tests here are off by the same factor.
constexpr float kStep = 0.02f;

// A free body (no gravity, no drag) carrying `colliders` boxes on child objects tagged
// `tag`, far from the zone until the test moves it in.
RigidBody& looseBody(PropsWorld& w, int colliders, const std::string& tag, float mass = 4) {
  Object& o = w.scene->createObject("Loose");
  o.transform().setPosition({-20, 1, 0});
  auto* body = o.addComponent<RigidBody>();
  body->setMass(mass);
  body->setDrag(0);
  body->setAngularDrag(0);
  body->setUseGravity(false);
  for (int i = 0; i < colliders; ++i) {
    // The colliders sit on children while the body is on the parent, so one body can enter a zone
    // several times over, and the tag that counts is the part's own.
    Object& part = w.scene->createObject("Part" + std::to_string(i), &o.transform());
    part.setTag(tag);
    // Boxes of 0.2 at a spacing of 0.3 leave gaps between them, and three of them still fit easily
    // in a zone 4 wide.
    part.transform().setLocalPosition({0.3f * i, 0, 0});
    part.addComponent<BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
  }
  return *body;
}

Object& zone(PropsWorld& w, const Vec3& size = {4, 4, 4}) {
  Object& z = w.triggerVolume("Zone", {0, 1, 0});
  z.getComponent<BoxCollider>()->setSize(size);
  return z;
}

struct PushCase {
  float gravity;
  Vec3 axis;
  int colliders;
};

TEST(ZoneTest, AnEntryPushIsAxisLessGravityOnEveryAxisAsAForceOverOneStepForEachTaggedCollider) {
  // With mass 4, one step of 0.02 s turns a force into speed at 0.005 per unit. The first case
  // gives (0.2, 0.4, -0.1); gravity 10 gives -0.05 on each axis; gravity -5 adds 5 to each axis,
  // giving (0.1, 0.025, 0.05); three colliders with 40 along x give 0.6.
  for (PushCase c : {PushCase{0, {40, 80, -20}, 1}, PushCase{10, {0, 0, 0}, 1}, PushCase{-5, {15, 0, 5}, 1},
                     PushCase{0, {40, 0, 0}, 3}}) {
    SCOPED_TRACE(testing::Message() << "gravity " << c.gravity << ", " << c.colliders << " colliders");
    PropsWorld w;
    auto* push = zone(w).addComponent<AddForce>();
    push->gravity = c.gravity;
    push->axis = c.axis;
    push->TagName = "Player";
    RigidBody& body = looseBody(w, c.colliders, "Player");
    w.run(0.1f);
    body.transform().setPosition({0, 1, 0});
    // Long enough for many steps. The speed must still be that of a single one, which shows that
    // staying inside adds nothing.
    w.run(0.3f);
    Vec3 expected = (c.axis - Vec3(c.gravity)) * (kStep * c.colliders / body.mass());
    Vec3 v = body.velocity();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], expected[i], 1e-4f) << "axis " << i;
  }
}

TEST(ZoneTest, AnUntaggedEntryIsNeitherPushedNorRemembered) {
  PropsWorld w;
  auto* push = zone(w).addComponent<AddForce>();
  push->axis = {100, 0, 0};
  push->TagName = "Player";
  push->CheckKinemetics = true;
  RigidBody& body = looseBody(w, 1, "Untagged");
  body.setIsKinematic(true);
  w.run(0.1f);
  body.transform().setPosition({0, 1, 0});
  w.run(0.3f);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_EQ(body.velocity(), Vec3(0));
  // Read by name through the class's reflected fields; null means that the zone stored no object
  // from this entry.
  EXPECT_TRUE(push->classInfo()->field("Newother")->write(push).is_null());
}

TEST(ZoneTest, AnEntryCanWakeAKinematicBodyBeforeThePush) {
  PropsWorld w;
  auto* push = zone(w).addComponent<AddForce>();
  push->axis = {20, 0, 0};
  push->TagName = "Player";
  push->CheckKinemetics = true;
  Object& o = w.scene->createObject("Crate");
  o.setTag("Player");
  o.transform().setPosition({-20, 1, 0});
  auto* body = o.addComponent<RigidBody>();
  // A kinematic body takes no speed from a force, so the speed checked at the end also proves the
  // order: the body is freed first and pushed after.
  body->setIsKinematic(true);
  body->setUseGravity(false);
  body->setDrag(0);
  o.addComponent<BoxCollider>();
  w.run(0.1f);
  o.transform().setPosition({0, 1, 0});
  w.run(0.3f);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_NEAR(body->velocity().x, 20 * kStep / body->mass(), 1e-4f);
}

// The entries come 0.5 s apart with a Timer of 1 s. The first wait ends at 1.0 s, the second at
// 1.5 s, and both act on the object stored last. The checks at 1.3 and 1.8 s each lie after one of
// those ends.
TEST(ZoneTest, TwoEntriesWithinTheTimerBothSwitchOffTheLaterObjectsAnimator) {
  PropsWorld w;
  auto* push = zone(w).addComponent<AddForce>();
  push->TagName = "Player";
  push->Timer = 1;
  push->CheckAnimation = true;
  push->AnimationName = "Collect";
  push->CheckAnimator = true;
  auto controller = w.rt.assets().load<AnimatorController>("animators/Coin.json");
  Object& first = w.playerBox({-20, 1, 0});
  Object& second = w.playerBox({-20, 5, 0});
  auto* firstAnim = first.addComponent<Animator>();
  auto* secondAnim = second.addComponent<Animator>();
  firstAnim->controller = secondAnim->controller = controller;
  w.run(0.1f);
  first.transform().setPosition({0, 1, 0});
  w.run(0.1f);
  EXPECT_TRUE(firstAnim->isInState("Collect"));
  w.run(0.4f);
  second.transform().setPosition({0, 1.5f, 0});
  w.run(0.1f);
  EXPECT_TRUE(secondAnim->isInState("Collect"));
  w.run(0.7f);  // the first wait is over: it reads the later object
  EXPECT_TRUE(firstAnim->enabled());
  EXPECT_FALSE(secondAnim->enabled());
  // Past the end of the second wait as well; the first object's animator is still running, since
  // neither wait was left pointing at it.
  w.run(0.5f);
  EXPECT_TRUE(firstAnim->enabled());
}

TEST(ZoneTest, AHeldForcePushesEachColliderInsideEveryStepOnAllThreeAxes) {
  // Axis zero and gravity 6: the push is (-6, -6, -6), not only downwards.
  Vec3 perStep[2];
  int colliders[2] = {1, 3};
  for (int k = 0; k < 2; ++k) {
    PropsWorld w;
    // Much wider than the default, because the body keeps gaining speed and must not drift out
    // while it is being measured.
    auto* air = zone(w, {40, 40, 40}).addComponent<AirGravity>();
    air->gravity = 6;
    RigidBody& body = looseBody(w, colliders[k], "Untagged");  // no tag test
    w.run(0.1f);
    body.transform().setPosition({0, 1, 0});
    w.run(0.2f);
    // Taken once the body is already inside, so that the number of steps before this point drops
    // out of the difference.
    Vec3 v0 = body.velocity();
    w.run(0.5f);
    // Half a second is 25 steps. One collider gains -6 * 0.02 / 4 = -0.03 on each axis per step,
    // three gain -0.09.
    perStep[k] = (body.velocity() - v0) / (0.5f / kStep);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(perStep[k][i], -6 * kStep * colliders[k] / body.mass(), 1e-4f);
  }
  EXPECT_NEAR(perStep[1].x, 3 * perStep[0].x, 1e-5f);
}

// A player bike reduced to what the turning zone reads: a controller on the root whose
// frame is a kinematic body pitched 40 degrees, outside the zone, and a player-tagged
// box under the root that the test moves in.
struct TurningZone {
  PropsWorld w;
  ChangeRotationofbike* turn = nullptr;
  RigidBody* frame = nullptr;
  Object* rider = nullptr;
  TurningZone(float blend) {
    Object& bike = w.scene->createObject("Bike");
    Object& f = w.scene->createObject("Frame", &bike.transform());
    // Far outside the zone, so the frame can be turned only through the stored reference and not
    // by being inside itself.
    f.transform().setPosition({50, 1, 0});
    f.transform().setRotation(quatFromEuler({0, 0, 40}));
    frame = f.addComponent<RigidBody>();
    frame->setIsKinematic(true);
    bike.addComponent<Motorcycle_Controller>()->body = frame;
    rider = &w.scene->createObject("Rider", &bike.transform());
    rider->setTag("Player");
    rider->transform().setPosition({-20, 1, 0});
    rider->addComponent<RigidBody>()->setIsKinematic(true);
    rider->addComponent<BoxCollider>();
    turn = zone(w).addComponent<ChangeRotationofbike>();
    turn->Rotation = {0, 0, 10};
    turn->Time = blend;
    w.run(0.1f);
  }
  float pitch() const { return eulerFromQuat(frame->transform().rotation()).z; }
  // Frames until the first stay has turned the frame (at most one step runs per frame).
  void enterAndWaitForATurn() {
    rider->transform().setPosition({0, 1, 0});
    // Frames are shorter than a physics step, so the loop stops right after a single turn. When
    // the blend is 0 or less nothing turns and all 30 frames pass, which is how the unchanged
    // cases end.
    for (int i = 0; i < 30 && std::abs(pitch() - 40) < 1e-4f; ++i) w.rt.frame(1.f / 60);
  }
};

TEST(ZoneTest, ATurningZoneBlendsTheBikesFrameTowardsItsPitchByTimeClampedToZeroAndOne) {
  struct Case {
    float time, pitchAfterOneStep;
  };
  // Two rotations about one axis blended half way land on the angle half way.
  for (Case c : {Case{-1, 40}, Case{0, 40}, Case{0.5f, 25}, Case{1, 10}, Case{3, 10}}) {
    SCOPED_TRACE(testing::Message() << "Time " << c.time);
    TurningZone t(c.time);
    EXPECT_EQ(t.turn->newobject.get(), nullptr);  // a bare scene has no bike in play
    t.enterAndWaitForATurn();
    EXPECT_EQ(t.turn->newobject.get(), t.frame);  // taken from the entering player's controller
    EXPECT_NEAR(t.pitch(), c.pitchAfterOneStep, 1e-3f);
  }
}

TEST(ZoneTest, ATurningZoneTurnsTheStoredBikeWhileAnyColliderStaysInside) {
  TurningZone t(1);
  t.enterAndWaitForATurn();
  t.rider->transform().setPosition({-20, 1, 0});
  t.w.run(0.1f);
  // Puts the pitch back after the rider has left, so that a later 10 can only come from the crate.
  t.frame->transform().setRotation(quatFromEuler({0, 0, 40}));
  // Never moved: it is created at the origin, which is already inside a zone that reaches from -1
  // to 3 in height.
  Object& crate = t.w.scene->createObject("Crate");  // untagged, not the bike's
  crate.addComponent<RigidBody>()->setIsKinematic(true);
  crate.addComponent<BoxCollider>();
  t.w.run(0.1f);
  EXPECT_NEAR(t.pitch(), 10, 1e-3f);
}

TEST(ZoneTest, PlayerEntriesReleaseHeldObjectsAndStartAnimators) {
  PropsWorld w;
  Object& deck = w.scene->createObject("Deck");
  deck.transform().setPosition({30, 1, 0});
  auto* held = deck.addComponent<RigidBody>();
  held->setIsKinematic(true);
  auto* release = zone(w).addComponent<RigidBodyFalse>();
  release->RigidObject = held;
  // Ten units from the first zone, whose half width is 2, so each is entered separately.
  Object& stunt = w.triggerVolume("Stunt", {10, 1, 0});
  stunt.addComponent<StuntsBike>();
  Object& stranger = w.playerBox({-20, 1, 0});
  stranger.setTag("Untagged");
  auto* strangerAnim = stranger.addComponent<Animator>();
  strangerAnim->setEnabled(false);
  Object& rider = w.playerBox({-20, 5, 0});
  auto* riderAnim = rider.addComponent<Animator>();
  riderAnim->setEnabled(false);
  w.run(0.1f);
  // The untagged box goes through both zones before the rider does, so that the checks after it
  // still see the untouched state.
  stranger.transform().setPosition({0, 1, 0});
  w.run(0.1f);
  stranger.transform().setPosition({10, 1, 0});
  w.run(0.1f);
  EXPECT_TRUE(held->isKinematic());
  EXPECT_FALSE(strangerAnim->enabled());
  rider.transform().setPosition({0, 1, 0});
  w.run(0.1f);
  EXPECT_FALSE(held->isKinematic());
  rider.transform().setPosition({10, 1, 0});
  w.run(0.1f);
  EXPECT_TRUE(riderAnim->enabled());
}

TEST(ZoneTest, ABikeHandlerHoldsItsOwnObjectsSound) {
  PropsWorld w;
  Object& o = w.scene->createObject("Handler");
  auto* sound = o.addComponent<AudioSource>();
  auto* handler = o.addComponent<Bikehandler>();
  w.run(0.05f);
  // Nothing was assigned by the test; the handler picked up the source on its own object.
  EXPECT_EQ(handler->audioSource.get(), sound);
}

}  // namespace
}  // namespace tf::test
