/*
 * Frees the glass pieces when a Player collider enters, by making each direct child's RigidBody
 * non-kinematic; children without a body are passed over.
 */
#include "props/galssbreak.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace tf {

void galssbreak::describe(ClassBuilder<galssbreak>& /*c*/) {}

void galssbreak::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  for (Transform* piece : transform().children())
    if (RigidBody* body = piece->object().getComponent<RigidBody>()) body->setIsKinematic(false);
}

}  // namespace tf
