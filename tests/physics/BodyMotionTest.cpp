// Drag, frozen axes, the angular speed limit, kinematic bodies and teleports.
#include <cmath>

#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

using BodyMotion = PhysicsTest;

// The quaternion's X and Y parts stay zero when a body turns about Z only.
bool turnsAboutZOnly(const Quat& q) { return std::abs(q.x) < 1e-5f && std::abs(q.y) < 1e-5f; }

TEST_F(BodyMotion, PlaneBodyPitchesOnlyUntilItsConstraintsAreCleared) {
  RigidBody& body = box("Frame", Vec3(0, 5, 0));
  body.setUseGravity(false);
  // What stays free is movement along X and Y and rotation about Z.
  body.setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                      RigidbodyConstraints::FreezeRotationY);
  float startZ = body.transform().position().z;
  for (int i = 0; i < 50; ++i) {
    body.addForce(Vec3(3, 0, 40));
    body.addTorque(Vec3(5, 5, 1));
    // Off-centre by (0.5, 0.5, 0), a push of 20 along Z gives a torque of (10, -10, 0): it tries
    // to turn the body about both frozen axes and adds nothing about Z.
    body.addForceAtPosition(Vec3(0, 0, 20), body.position() + Vec3(0.5f, 0.5f, 0));
    steps(1);
  }
  // Compared exactly: a frozen axis may not drift even by rounding over the 50 steps.
  EXPECT_EQ(body.transform().position().z, startZ);
  EXPECT_GT(body.transform().position().x, 0.5f);  // in-plane forces still act
  EXPECT_TRUE(turnsAboutZOnly(body.transform().rotation())) << glm::to_string(body.transform().rotation());
  EXPECT_GT(std::abs(body.transform().rotation().z), 0.05f);  // it pitched

  // The same torque as before must now tip the body out of its plane, which shows that the
  // constraints, not some other limit, held it.
  body.setConstraints(RigidbodyConstraints::None);
  for (int i = 0; i < 20; ++i) {
    body.addTorque(Vec3(5, 5, 1));
    steps(1);
  }
  Quat q = body.transform().rotation();
  EXPECT_GT(std::abs(q.x) + std::abs(q.y), 0.05f) << glm::to_string(q);
}

TEST_F(BodyMotion, FreezingAnAxisStopsItsMotionAtOnce) {
  RigidBody& body = floating("Spinner", Vec3(0, 5, 0));
  body.setVelocity(Vec3(1, 2, 3));
  body.setAngularVelocity(Vec3(1, 2, 3));
  steps(1);
  // No step follows before the checks, so setting the constraints must itself clear the speed on
  // the frozen axes and leave the other components alone.
  body.setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezePositionY);
  EXPECT_EQ(body.angularVelocity().x, 0.f);
  EXPECT_EQ(body.velocity().y, 0.f);
  EXPECT_NEAR(body.angularVelocity().z, 3.f, 1e-3f);
  EXPECT_NEAR(body.velocity().x, 1.f, 1e-4f);
}

TEST_F(BodyMotion, DragDividesSpeedByOnePlusDragTimesStepEachStep) {
  struct Case {
    float drag;
    int steps;
  };
  for (Case c : {Case{0, 10}, Case{0.5f, 1}, Case{1, 1}, Case{1, 25}, Case{5, 10}}) {
    RigidBody& body = floating("Drag" + std::to_string(c.drag), Vec3(0, 50, 0));
    body.setDrag(c.drag);
    body.setAngularDrag(c.drag);
    body.setVelocity(Vec3(10, 0, 0));
    body.setAngularVelocity(Vec3(0, 0, 3));
    steps(c.steps);
    // Each step multiplies the speed by 1 / (1 + drag * kStep). With the 0.02 s step, drag 1 turns
    // 10 m/s into about 9.80 after one step and about 6.10 after 25; drag 0 leaves it at 10.
    // Linear and angular speed follow the same rule.
    float factor = std::pow(1.f / (1 + c.drag * kStep), static_cast<float>(c.steps));
    EXPECT_NEAR(body.velocity().x, 10 * factor, 1e-4f) << "drag " << c.drag << ", " << c.steps << " steps";
    EXPECT_NEAR(body.angularVelocity().z, 3 * factor, 1e-4f) << "angular drag " << c.drag;
    // Each case puts its body at the same spot, so the previous one has to go first.
    scene->destroy(body.object());
  }
}

TEST_F(BodyMotion, MaxAngularVelocityClampsAWheelSpunByABigImpulse) {
  for (float limit : {7.f, 88.f}) {
    Object& wheel = object("Wheel", Vec3(0, 5, 0));
    wheel.addComponent<CylinderCollider>()->setDimensions(0.35f, 0.2f, 2);
    RigidBody* rb = wheel.addComponent<RigidBody>();
    rb->setUseGravity(false);
    // In the first pass the setter is left out, so that the default limit is tested and not one
    // written here.
    if (limit != 7.f) rb->setMaxAngularVelocity(limit);
    EXPECT_EQ(rb->maxAngularVelocity(), limit);  // 7 rad/s unless set
    rb->addTorque(Vec3(0, 0, -1e4f), ForceMode::Impulse);
    steps(1);
    // The limit applies to the length of the angular velocity, and the tolerance grows with it:
    // 0.00088 rad/s at 88. The sign check below makes sure that clamping keeps the direction of
    // spin.
    EXPECT_NEAR(glm::length(rb->angularVelocity()), limit, limit * 1e-5f);
    EXPECT_LT(rb->angularVelocity().z, 0.f);
    scene->destroy(wheel);
    steps(1);
  }
}

TEST_F(BodyMotion, DynamicBodyFallsUnderGravityOnlyWhenAskedTo) {
  RigidBody& falling = floating("Falling", Vec3(0, 100, 0));
  falling.setUseGravity(true);
  RigidBody& hovering = floating("Hovering", Vec3(5, 100, 0));
  simulate(1);
  EXPECT_NEAR(falling.velocity().y, -9.81f, 0.01f);
  // One second of free fall covers about 4.9 m, which puts the body near 95.
  EXPECT_LT(falling.transform().position().y, 96.f);
  EXPECT_EQ(hovering.transform().position().y, 100.f);
}

TEST_F(BodyMotion, WritingTheTransformTeleportsAndKeepsTheVelocity) {
  RigidBody& body = floating("Body", Vec3(0, 10, 0));
  body.setVelocity(Vec3(1, 0, 0));
  steps(5);
  body.transform().setPosition(Vec3(-20, 3, 4));
  body.transform().setEulerAngles(Vec3(0, 0, 30));
  steps(1);
  // The step first takes over the written position and then moves the body on by its kept
  // velocity: 1 m/s for one step from -20 gives -19.98.
  EXPECT_NEAR(body.transform().position().x, -20 + kStep, 1e-4f);
  EXPECT_NEAR(body.transform().position().y, 3, 1e-4f);
  EXPECT_NEAR(body.transform().eulerAngles().z, 30, 1e-3f);
  EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
}

TEST_F(BodyMotion, MovingAParentCarriesItsBodiesAlong) {
  Object& bike = object("Bike", Vec3(0, 0, 0));
  Object& frame = object("Frame", Vec3(0, 1, 0), &bike);
  RigidBody* rb = frame.addComponent<RigidBody>();
  rb->setUseGravity(false);
  steps(3);
  // Only the parent is written. The body sits on the child, so the step has to notice that the
  // child's world position changed through its parent.
  bike.transform().setPosition(Vec3(100, 0, 0));  // a respawn moves the template's root
  steps(1);
  EXPECT_NEAR(rb->position().x, 100, 1e-4f);
  EXPECT_NEAR(frame.transform().position().y, 1, 1e-4f);
}

TEST_F(BodyMotion, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  ground();
  RigidBody& pusher = box("Pusher", Vec3(-3, 0.5f, 0));
  pusher.setIsKinematic(true);
  RigidBody& crate = box("Crate", Vec3(0, 0.5f, 0));
  for (int i = 0; i < 100; ++i) {
    // A kinematic body is moved through its transform: 100 moves of 0.05 m take it from -3 to 2,
    // through the crate's starting place at 0.
    pusher.transform().translate(Vec3(0.05f, 0, 0));  // 2.5 m/s
    steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 2, 1e-3f);  // never written back by the step
  EXPECT_NEAR(pusher.position().x, 2, 1e-3f);
  EXPECT_GT(crate.transform().position().x, 2.4f);  // shoved ahead of it

  // Released, it falls like any body.
  pusher.transform().setPosition(Vec3(10, 5, 0));
  // One step while still kinematic lets the body take up the new position before it is released.
  steps(1);
  pusher.setIsKinematic(false);
  // The drop from 5 to 0.5 takes a little under a second, which leaves time to settle on the
  // ground.
  simulate(1.5f);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 0.05f);
}

TEST_F(BodyMotion, MassChangeAtRunTimeChangesTheResponse) {
  RigidBody& body = floating("Body", Vec3(0, 0, 0));
  body.setMass(2);
  body.addForce(Vec3(10, 0, 0), ForceMode::Impulse);
  // An impulse changes the velocity at once, without a step: 10 / 2 = 5.
  EXPECT_NEAR(body.velocity().x, 5, 1e-5f);
  body.setMass(10);
  body.addForce(Vec3(10, 0, 0), ForceMode::Impulse);
  // Changing the mass keeps the velocity, not the momentum, so the second impulse adds 10 / 10 = 1
  // to the 5 already there.
  EXPECT_NEAR(body.velocity().x, 6, 1e-5f);
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

TEST_F(BodyMotion, ContinuousDetectionStopsAFastBodyAtAThinWallOfALayerItMeets) {
  struct Case {
    CollisionDetectionMode mode;
    bool wallCollides;  // with the body's layer
    bool stopped;
  };
  // The first two cases differ only in the detection mode and the last two only in the layer rule,
  // so each result has a single cause.
  for (Case c :
       {Case{CollisionDetectionMode::Discrete, true, false}, Case{CollisionDetectionMode::Continuous, true, true},
        Case{CollisionDetectionMode::Continuous, false, false}}) {
    // Each case gets a runtime of its own, so the layer rule and bodies of one cannot reach the
    // next.
    Runtime local(1);
    local.log().setEcho(false);
    installPhysics(local);
    Scene& s = local.newScene();
    // The call takes whether to ignore the pair, hence the negation.
    Physics::ignoreLayerCollision(local, 1, 2, !c.wallCollides);
    Object& wall = s.createObject("Wall");
    wall.setLayer(2);
    wall.transform().setPosition(Vec3(5, 0, 0));
    wall.addComponent<BoxCollider>()->setSize(Vec3(0.05f, 4, 4));
    Object& ball = s.createObject("Wheel");
    ball.setLayer(1);
    ball.addComponent<SphereCollider>()->setRadius(0.1f);
    auto* rb = ball.addComponent<RigidBody>();
    rb->setUseGravity(false);
    rb->setCollisionDetectionMode(c.mode);
    // At 3 m a step the ball is at 3 and then at 6, while the wall fills only 4.975 to 5.025. With
    // a radius of 0.1 it touches the wall at neither place, so checking end positions alone misses
    // the hit and only a sweep along the path finds it.
    rb->setVelocity(Vec3(150, 0, 0));  // 3 m per step
    // Ten steps would carry an unhindered ball 30 m, so a position short of 5 can only mean that
    // the wall held it.
    for (int i = 0; i < 10; ++i) local.frame(kStep);
    EXPECT_EQ(ball.transform().position().x < 5, c.stopped)
        << "mode " << static_cast<int>(c.mode) << ", wall collides " << c.wallCollides << ", x "
        << ball.transform().position().x;
  }
}

}  // namespace
}  // namespace tf::test
