#include "props/AddForce.h"

#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "props/ZoneForce.h"

namespace tf {

void AddForce::describe(ClassBuilder<AddForce>& c) {
  c.TF_FIELD(gravity)
      .TF_FIELD(axis)
      .TF_FIELD(TagName)
      .TF_FIELD(AnimationName)
      .TF_FIELD(Timer)
      .TF_FIELD(CheckKinemetics)
      .TF_FIELD(CheckAnimation)
      .TF_FIELD(CheckAnimator)
      .TF_STATE(Newother);
}

void AddForce::onTriggerEnter(Collider& other) {
  Object& entering = other.object();
  if (!entering.compareTag(TagName)) return;
  if (CheckKinemetics)
    if (RigidBody* own = entering.getComponent<RigidBody>()) own->setIsKinematic(false);
  // Each collider pushes its own body: a bike whose several colliders bear the tag gets
  // several pushes, which is how the zones' strengths are tuned.
  if (RigidBody* body = other.attachedRigidbody()) body->addForce(zoneForce(axis, gravity), ForceMode::Force);
  if (CheckAnimation)
    if (Animator* anim = entering.getComponent<Animator>()) anim->play(AnimationName);
  if (CheckAnimator) startRoutine(switchOffAnimator());
  Newother = &entering;
}

// Reads Newother when the wait ends, so of two entries within Timer both switch off the
// later object's animator.
Routine AddForce::switchOffAnimator() {
  co_await wait(Timer);
  if (Object* last = Newother.get())
    if (Animator* anim = last->getComponent<Animator>()) anim->setEnabled(false);
}

}  // namespace tf
