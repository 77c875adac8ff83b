#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BodyOptions.h"

namespace tf {

class PhysicsWorld;
struct BodySlot;

// A simulated body. Dynamic bodies write their pose to the transform after each
// physics step; kinematic ones follow their transform. Writing the transform of a
// dynamic body teleports it (its velocities are kept). The centre of mass is the
// object's origin; inertia comes from the colliders, mass shared by their volume, unless
// inertiaTensor names it.
// Continuous collision detection works for a body whose only solid collider sits at
// its origin (a wheel), not for bodies made of several colliders.
class RigidBody : public Component {
 public:
  TF_COMPONENT(RigidBody);
  ~RigidBody() override;

  float mass() const { return mass_; }  // kg
  void setMass(float kg);
  // Each step v <- v / (1 + drag * dt); the same for angular velocity with angularDrag.
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = drag; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  // Freezing an axis also stops the motion along or about it at once.
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints constraints);
  float maxAngularVelocity() const { return maxAngularVelocity_; }  // rad/s, clamped after every step
  void setMaxAngularVelocity(float radPerSecond) { maxAngularVelocity_ = radPerSecond; }
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
  void setCollisionDetectionMode(CollisionDetectionMode mode);
  // kg·m² about the body's own axes through its origin; an axis not above 0 keeps the
  // colliders' figure for the body's mass. A set axis stays as given when the mass changes.
  Vec3 inertiaTensor() const { return inertiaTensor_; }
  void setInertiaTensor(const Vec3& kgm2);

  Vec3 velocity() const;         // m/s, world space
  void setVelocity(const Vec3& metresPerSecond);
  Vec3 angularVelocity() const;  // rad/s, world space
  void setAngularVelocity(const Vec3& radPerSecond);
  // The simulated pose (the transform shows the same after each step).
  Vec3 position() const;
  Quat rotation() const;

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_ = 7;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  Vec3 inertiaTensor_{0, 0, 0};
  // Kept while the body is outside a world and handed to it on entry.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  BodySlot* slot_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace tf
