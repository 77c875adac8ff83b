// The four ways of applying a force or torque.
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

using ForceModes = PhysicsTest;

TEST_F(ForceModes, ForceOverOneStepGivesTheSameMomentumAsImpulseOfForceTimesStep) {
  const Vec3 force(12, -3, 5);  // N
  for (float mass : {0.5f, 2.f, 10.f}) {
    RigidBody& pushed = floating("Pushed", Vec3(0, 0, 0), mass);
    RigidBody& struck = floating("Struck", Vec3(5, 0, 0), mass);
    pushed.addForce(force, ForceMode::Force);
    struck.addForce(force * kStep, ForceMode::Impulse);
    steps(1);
    Vec3 expected = force * kStep / mass;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(pushed.velocity()[axis] * mass, struck.velocity()[axis] * mass, 1e-5f) << "mass " << mass;
      EXPECT_NEAR(pushed.velocity()[axis], expected[axis], 1e-5f) << "mass " << mass;
    }
    scene->destroy(pushed.object());
    scene->destroy(struck.object());
  }
}

TEST_F(ForceModes, AccelerationAndVelocityChangeIgnoreTheMass) {
  for (float mass : {0.5f, 20.f}) {
    RigidBody& accelerated = floating("Accelerated", Vec3(0, 0, 0), mass);
    RigidBody& kicked = floating("Kicked", Vec3(5, 0, 0), mass);
    accelerated.addForce(Vec3(0, 50, 0), ForceMode::Acceleration);  // m/s^2 for one step
    kicked.addForce(Vec3(0, 3, 0), ForceMode::VelocityChange);
    EXPECT_NEAR(kicked.velocity().y, 3, 1e-6f) << "a velocity change is immediate";
    steps(1);
    EXPECT_NEAR(accelerated.velocity().y, 50 * kStep, 1e-5f) << "mass " << mass;
    EXPECT_NEAR(kicked.velocity().y, 3, 1e-5f) << "mass " << mass;
    scene->destroy(accelerated.object());
    scene->destroy(kicked.object());
  }
}

TEST_F(ForceModes, TorqueOverOneStepMatchesTorqueImpulse) {
  RigidBody& turned = box("Turned", Vec3(0, 0, 0), 1, 3);
  RigidBody& struck = box("Struck", Vec3(5, 0, 0), 1, 3);
  for (RigidBody* b : {&turned, &struck}) b->setUseGravity(false), b->setAngularDrag(0);
  steps(1);
  turned.addTorque(Vec3(0, 0, 4), ForceMode::Force);
  struck.addTorque(Vec3(0, 0, 4 * kStep), ForceMode::Impulse);
  steps(1);
  EXPECT_GT(turned.angularVelocity().z, 0.f);
  EXPECT_NEAR(turned.angularVelocity().z, struck.angularVelocity().z, 1e-5f);
}

TEST_F(ForceModes, ForceAwayFromTheCentreAlsoTurnsTheBody) {
  RigidBody& body = box("Body", Vec3(0, 0, 0));
  body.setUseGravity(false);
  steps(1);
  body.addForceAtPosition(Vec3(0, 10, 0), body.position() + Vec3(0.5f, 0, 0), ForceMode::Impulse);
  EXPECT_NEAR(body.velocity().y, 10, 1e-4f);
  EXPECT_GT(body.angularVelocity().z, 1.f);  // pushed up on the right: turns counter-clockwise about +Z
}

// A body's resistance to turning can be named instead of taken from its colliders: the
// bike's frame carries far more of it than its 2 kg of shapes would give.
TEST_F(ForceModes, AnInertiaTensorSetByHandIsWhatATorqueTurns) {
  RigidBody& plain = box("Plain", Vec3(0, 0, 0), 1, 3);
  RigidBody& heavy = box("Heavy", Vec3(5, 0, 0), 1, 3);
  for (RigidBody* b : {&plain, &heavy}) b->setUseGravity(false), b->setAngularDrag(0);
  heavy.setInertiaTensor(Vec3(0, 0, 8));
  steps(1);
  auto strike = [&](const Vec3& impulse) {
    for (RigidBody* b : {&plain, &heavy}) {
      b->setAngularVelocity(Vec3(0));
      b->addTorque(impulse, ForceMode::Impulse);
    }
    steps(1);
  };
  strike(Vec3(0, 0, 4));  // N·m·s
  EXPECT_NEAR(heavy.angularVelocity().z, 4.f / 8, 1e-4f) << "the named axis";
  EXPECT_GT(plain.angularVelocity().z, 10 * heavy.angularVelocity().z);
  strike(Vec3(0.5f, 0, 0));
  EXPECT_GT(heavy.angularVelocity().x, 0.5f);
  EXPECT_NEAR(heavy.angularVelocity().x, plain.angularVelocity().x, 1e-4f) << "an axis left at 0 keeps the shapes' figure";

  // A named axis is a figure in kg·m², not a share of the mass: it stays when the mass changes.
  heavy.setMass(6);
  strike(Vec3(0, 0, 4));
  EXPECT_NEAR(heavy.angularVelocity().z, 4.f / 8, 5e-3f) << "tilted a little by the strike about X";
}

}  // namespace
}  // namespace tf::test
