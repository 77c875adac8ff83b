/*
 * Clears the kinematic flag of RigidObject when a Player collider enters, so that forces can move
 * it; nothing here sets the flag again.
 */
#include "props/RigidBodyFalse.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace tf {

void RigidBodyFalse::describe(ClassBuilder<RigidBodyFalse>& c) { c.TF_FIELD(RigidObject); }

void RigidBodyFalse::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (RigidBody* body = RigidObject.get()) body->setIsKinematic(false);
}

}  // namespace tf
