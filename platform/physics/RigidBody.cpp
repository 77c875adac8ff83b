/*
 * Keeps a body's settings in its own fields and passes them to the Bullet body while one exists. A
 * non-null slot_ marks that state: setters then call applyBodySettings, and velocity and pose are
 * read from Bullet instead of from the fields or the transform. Enabling adds the body to its
 * scene's PhysicsWorld, and disabling removes it. Forces and torques act only on a dynamic body
 * that has a slot; otherwise they are dropped, not queued.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace tf {

void RigidBody::describe(ClassBuilder<RigidBody>& c) {
  c.TF_FIELD(mass_)
      .TF_FIELD(drag_)
      .TF_FIELD(angularDrag_)
      .TF_FIELD(useGravity_)
      .TF_FIELD(isKinematic_)
      .TF_FIELD(constraints_)
      .TF_FIELD(maxAngularVelocity_)
      .TF_FIELD(inertiaTensor_)
      .field("collisionDetectionMode", &RigidBody::collisionDetection_);
}

RigidBody::~RigidBody() = default;

void RigidBody::onEnable() { scene().extension<PhysicsWorld>().addBody(*this); }

void RigidBody::onDisable() {
  if (world_) world_->removeBody(*this);
}

void RigidBody::setMass(float kg) {
  mass_ = kg;
  if (slot_) world_->applyBodySettings(*slot_);
}

void RigidBody::setInertiaTensor(const Vec3& kgm2) {
  inertiaTensor_ = kgm2;
  if (slot_) world_->applyBodySettings(*slot_);
}

void RigidBody::setUseGravity(bool use) {
  useGravity_ = use;
  if (slot_) world_->applyBodySettings(*slot_);
}

void RigidBody::setIsKinematic(bool kinematic) {
  // Without this return, repeating setIsKinematic(false) on a falling body would wipe out its
  // velocity.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (!slot_) return;
  if (!kinematic) {
    // Whatever speed the animation had is not carried into the fall.
    slot_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    slot_->rigid->setAngularVelocity(btVector3(0, 0, 0));
    // Matching the interpolation pose to the current one leaves no difference between them from
    // which motion could be derived.
    slot_->rigid->setInterpolationWorldTransform(slot_->rigid->getWorldTransform());
  }
  world_->applyBodySettings(*slot_);
}

void RigidBody::setConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  if (slot_) world_->applyBodySettings(*slot_);
}

void RigidBody::setCollisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetection_ = mode;
  if (slot_) world_->applyBodySettings(*slot_);
}

Vec3 RigidBody::velocity() const { return slot_ ? toVec(slot_->rigid->getLinearVelocity()) : velocity_; }

void RigidBody::setVelocity(const Vec3& v) {
  // Outside a world the value is only stored. With a slot, a kinematic body ignores the call,
  // since its motion comes from its transform.
  if (!slot_) {
    velocity_ = v;
  } else if (!isKinematic_) {
    // The linear factor scales each axis, so a factor of (1, 0, 1) turns a velocity of (2, 5, 3)
    // into (2, 0, 3).
    slot_->rigid->setLinearVelocity(toBt(v) * slot_->rigid->getLinearFactor());
  }
}

Vec3 RigidBody::angularVelocity() const {
  return slot_ ? toVec(slot_->rigid->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const Vec3& w) {
  if (!slot_) {
    angularVelocity_ = w;
  } else if (!isKinematic_) {
    slot_->rigid->setAngularVelocity(toBt(w) * slot_->rigid->getAngularFactor());
  }
}

Vec3 RigidBody::position() const {
  return slot_ ? toVec(slot_->rigid->getWorldTransform().getOrigin()) : transform().position();
}

Quat RigidBody::rotation() const {
  return slot_ ? toQuat(slot_->rigid->getWorldTransform().getRotation()) : transform().rotation();
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  btRigidBody& r = *slot_->rigid;
  btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force: r.applyCentralForce(f); break;
    // Bullet divides force by mass, so multiplying by mass first cancels it: 3 m/s² on a 2 kg body
    // becomes 6 N.
    case ForceMode::Acceleration: r.applyCentralForce(f * std::max(mass_, 1e-6f)); break;
    case ForceMode::Impulse: r.applyCentralImpulse(f); break;
    // Setting the velocity directly bypasses the linear factor that Bullet applies to forces and
    // impulses, so it is applied here to keep frozen axes still.
    case ForceMode::VelocityChange: r.setLinearVelocity(r.getLinearVelocity() + f * r.getLinearFactor()); break;
  }
}

void RigidBody::addTorque(const Vec3& torque, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  btRigidBody& r = *slot_->rigid;
  btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force: r.applyTorque(t); break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration: I * alpha, with the world inertia.
      btMatrix3x3 inertia = r.getInvInertiaTensorWorld().inverse();
      r.applyTorque(inertia * t);
      break;
    }
    case ForceMode::Impulse: r.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: r.setAngularVelocity(r.getAngularVelocity() + t * r.getAngularFactor()); break;
  }
}

void RigidBody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  btRigidBody& r = *slot_->rigid;
  // The lever arm runs from the centre of mass, so a point exactly there gives no torque.
  Vec3 arm = worldPoint - toVec(r.getCenterOfMassPosition());
  addForce(force, mode);
  // In Force mode, an arm of (1, 0, 0) m and a force of (0, 10, 0) N give a torque of (0, 0, 10)
  // N·m.
  addTorque(glm::cross(arm, force), mode);
}

}  // namespace tf
