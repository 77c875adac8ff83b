// Hinges hold, configurable joints follow their target, removed joints let go.
#include <cmath>

#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

using Joints = PhysicsTest;

// A fixed anchor body with a 1 m pendulum hanging from a hinge about Z at its centre.
struct Pendulum {
  // The pointers only observe components owned by the scene's objects, so one is no longer usable
  // after its component is destroyed.
  RigidBody* anchor;
  RigidBody* bob;
  HingeJoint* hinge;
};

// The hinge sits on the bob and its local anchor of (-1, 0, 0) falls on the anchor body's centre.
// The starting pose, with the bob straight out along +X, is the zero from which the tests count
// hinge angles.
Pendulum pendulum(PhysicsTest& t, Scene& s, const Vec3& at) {
  (void)t;
  Object& a = s.createObject("Anchor");
  a.transform().setPosition(at);
  RigidBody* anchor = a.addComponent<RigidBody>();
  // A kinematic anchor is moved neither by gravity nor by the pull of the joint.
  anchor->setIsKinematic(true);
  Object& b = s.createObject("Bob");
  b.transform().setPosition(at + Vec3(1, 0, 0));  // held out sideways: it swings down
  b.addComponent<SphereCollider>()->setRadius(0.2f);
  RigidBody* bob = b.addComponent<RigidBody>();
  HingeJoint* hinge = b.addComponent<HingeJoint>();
  hinge->setConnectedBody(anchor);
  hinge->setAnchor(Vec3(-1, 0, 0));
  hinge->setAxis(Vec3(0, 0, 1));
  return {anchor, bob, hinge};
}

TEST_F(Joints, HingeKeepsTheBodiesTogetherAndTurnsOnlyAboutItsAxis) {
  Pendulum p = pendulum(*this, *scene, Vec3(0, 5, 0));
  float lowest = 10;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    Vec3 bob = p.bob->transform().position();
    // Checked after every step, not just at the end, so a joint that stretches during the fast
    // part of the swing is caught even if it recovers.
    EXPECT_NEAR(glm::distance(bob, Vec3(0, 5, 0)), 1, 0.02f) << "step " << i;
    EXPECT_NEAR(bob.z, 0, 1e-3f);
    lowest = std::min(lowest, bob.y);
  }
  // The bottom of a 1 m swing about y = 5 is y = 4. Without this check a bob that never moved
  // would pass the distance test too.
  EXPECT_LT(lowest, 4.05f) << "it swung through the bottom";
  Quat q = p.bob->transform().rotation();
  // A turn purely about Z leaves the quaternion's x and y at zero, while z and w may take whatever
  // the swing gives.
  EXPECT_LT(std::abs(q.x) + std::abs(q.y), 1e-3f);
}

TEST_F(Joints, HingeLimitsStopTheSwing) {
  Pendulum p = pendulum(*this, *scene, Vec3(0, 5, 0));
  p.hinge->setLimits(true, {-20, 60});  // degrees of the bob's turn about +Z
  simulate(2);
  Vec3 bob = p.bob->transform().position();
  // Uses the same zero as the hinge: 0 along +X and -90 straight down. Unlimited, the bob would
  // swing around -90, so a reading within 4 degrees of -20 shows the lower limit carrying it.
  float angle = std::atan2(bob.y - 5, bob.x) * 180 / 3.14159265f;
  EXPECT_GT(angle, -24.f);
  EXPECT_LT(angle, -16.f) << "it hangs on its lower limit";
}

TEST_F(Joints, HingeSpringPullsTowardsItsTargetAngle) {
  Pendulum p = pendulum(*this, *scene, Vec3(0, 5, 0));
  // Gravity would load the spring and hold the bob short of its target angle.
  p.bob->setUseGravity(false);
  // A quarter turn about +Z takes the bob from (1, 5) to (0, 6), the position checked below.
  p.hinge->setSpring(true, {50, 5, 90});  // the bob's turn about +Z, degrees: straight up
  simulate(6);
  EXPECT_NEAR(p.bob->transform().position().x, 0, 0.05f);
  EXPECT_NEAR(p.bob->transform().position().y, 6, 0.05f);
}

TEST_F(Joints, ConfigurableJointTargetMovesTheConnectedBody) {
  Object& seat = object("Seat", Vec3(0, 2, 0));
  RigidBody* seatBody = seat.addComponent<RigidBody>();
  seatBody->setIsKinematic(true);
  RigidBody& hips = floating("Hips", Vec3(0, 3, 0), 2);
  auto* joint = seat.addComponent<ConfigurableJoint>();
  joint->setConnectedBody(&hips);
  // 1 m above the seat is y = 3, where the hips start, so a zero target should leave them still.
  joint->setAnchor(Vec3(0, 1, 0));
  // With rotation locked, the only thing the drives can change is the offset between the bodies.
  joint->setAngularMotion(ConfigurableJointMotion::Locked, ConfigurableJointMotion::Locked,
                          ConfigurableJointMotion::Locked);
  JointDrive drive{400, 60};
  joint->setDrives(drive, drive, drive);
  simulate(0.5f);
  EXPECT_NEAR(glm::distance(hips.transform().position(), Vec3(0, 3, 0)), 0, 0.01f) << "rests at the anchor";

  struct Case {
    Vec3 target;  // m, in the joint frame (axis X, secondary Y)
  };
  // The hips aren't put back between cases, so each target must be measured from the anchor and
  // not added to the last one: the second expects (-0.3, 3.2, 0) although the hips come from x =
  // 0.4.
  for (Case c : {Case{{0.4f, 0, 0}}, Case{{-0.3f, 0.2f, 0}}, Case{{0, 0, 0.25f}}}) {
    for (int i = 0; i < 100; ++i) {
      joint->setTargetPosition(c.target);  // the game moves it every frame
      steps(1);
    }
    EXPECT_NEAR(glm::distance(hips.transform().position(), Vec3(0, 3, 0) + c.target), 0, 0.02f)
        << glm::to_string(c.target);
  }
}

TEST_F(Joints, LockedConfigurableAxesHoldAndFreeOnesSlide) {
  Object& rail = object("Rail", Vec3(0, 5, 0));
  rail.addComponent<RigidBody>()->setIsKinematic(true);
  RigidBody& car = box("Car", Vec3(0, 5, 0), 0.3f);
  auto* joint = car.object().addComponent<ConfigurableJoint>();
  joint->setConnectedBody(rail.getComponent<RigidBody>());
  // The three axes each get a different rule, so a single run tells them apart.
  joint->setMotion(ConfigurableJointMotion::Free, ConfigurableJointMotion::Limited, ConfigurableJointMotion::Locked);
  joint->setLinearLimit({0.5f});
  joint->setAngularMotion(ConfigurableJointMotion::Locked, ConfigurableJointMotion::Locked,
                          ConfigurableJointMotion::Locked);
  // Speed along X must survive: 1 m/s for 1.5 s gives x = 1.5. The equal speed along Z must be
  // stopped by the lock, and gravity supplies the motion along Y down to 5 - 0.5 = 4.5.
  car.setVelocity(Vec3(1, 0, 1));
  simulate(1.5f);
  Vec3 p = car.transform().position();
  EXPECT_NEAR(p.x, 1.5f, 0.05f) << "free along X";
  EXPECT_NEAR(p.y, 4.5f, 0.03f) << "falls to its lower Y limit";
  EXPECT_NEAR(p.z, 0, 0.01f) << "locked along Z";
}

TEST_F(Joints, DestroyingTheJointLetsTheBodiesFallApart) {
  Pendulum p = pendulum(*this, *scene, Vec3(0, 5, 0));
  // Lets the bob get into its swing, so the joint is destroyed while it is carrying load.
  simulate(1);
  scene->destroy(*p.hinge);
  steps(1);
  // Read one step after the joint has gone, as the speed from which free fall starts.
  float speed = glm::length(p.bob->velocity());
  simulate(1.5f);
  EXPECT_GT(glm::distance(p.bob->transform().position(), Vec3(0, 5, 0)), 5.f) << "it flew off and fell";
  // 1.5 s of gravity adds almost 15 m/s downwards. The margin is only 5 because the bob may be
  // moving upwards when it is let go, which uses up part of that.
  EXPECT_GT(glm::length(p.bob->velocity()), speed + 5) << "gravity alone acts on it";
}

TEST_F(Joints, JoinedBodiesDoNotCollideWithEachOtherUnlessAsked) {
  for (bool enable : {false, true}) {
    Runtime local(1);
    local.log().setEcho(false);
    installPhysics(local);
    Scene& s = local.newScene();
    Object& a = s.createObject("A");
    a.addComponent<BoxCollider>();
    // A stays put, so any separation shows up entirely in B's position.
    a.addComponent<RigidBody>()->setIsKinematic(true);
    Object& b = s.createObject("B");
    b.transform().setPosition(Vec3(0.5f, 0, 0));  // overlapping A by half its width
    b.addComponent<BoxCollider>();
    auto* rb = b.addComponent<RigidBody>();
    rb->setUseGravity(false);
    auto* joint = b.addComponent<ConfigurableJoint>();
    joint->setConnectedBody(a.getComponent<RigidBody>());
    joint->setEnableCollision(enable);
    for (int i = 0; i < 50; ++i) local.frame(kStep);
    // Two 1 m boxes are clear of each other at 1.0 between centres; 0.9 leaves room for slow or
    // incomplete separation. With collision off B has no reason to move, hence the much tighter
    // tolerance.
    if (enable)
      EXPECT_GT(b.transform().position().x, 0.9f) << "pushed out of A";
    else
      EXPECT_NEAR(b.transform().position().x, 0.5f, 1e-3f) << "left inside A";
  }
}

}  // namespace
}  // namespace tf::test
