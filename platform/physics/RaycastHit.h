#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace tf {

// The nearest collider a ray met. Safe to keep: the collider reads as empty once gone.
struct RaycastHit {
  Vec3 point{0, 0, 0};   // world space
  Vec3 normal{0, 0, 0};  // unit surface normal at the point, facing the ray
  float distance = 0;    // metres from the ray's origin
  Ref<Collider> collider;
  RigidBody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

}  // namespace tf
