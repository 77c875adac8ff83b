/*
 * Switches on the Animator of an object tagged Player that enters the trigger; other objects, and
 * players without an Animator, are left alone.
 */
#include "props/StuntsBike.h"

#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace tf {

void StuntsBike::describe(ClassBuilder<StuntsBike>& /*c*/) {}

void StuntsBike::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (Animator* anim = other.object().getComponent<Animator>()) anim->setEnabled(true);
}

}  // namespace tf
