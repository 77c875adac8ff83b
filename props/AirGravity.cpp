/*
 * Adds the force that zoneForce builds from axis and gravity to the attached body of each collider
 * that stays inside; colliders without a body are skipped.
 */
#include "props/AirGravity.h"

#include "platform/core/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "props/ZoneForce.h"

namespace tf {

void AirGravity::describe(ClassBuilder<AirGravity>& c) { c.TF_FIELD(gravity).TF_FIELD(axis); }

void AirGravity::onTriggerStay(Collider& other) {
  if (RigidBody* body = other.attachedRigidbody()) body->addForce(zoneForce(axis, gravity), ForceMode::Force);
}

}  // namespace tf
