#include "props/AnimationTrigger.h"

#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tweens.h"

namespace tf {

namespace {
constexpr float kQuickSlide = 0.2f;  // seconds

void makeKinematic(const ObjectRef& o) {
  if (Object* obj = o.get())
    if (RigidBody* body = obj->getComponent<RigidBody>()) body->setIsKinematic(true);
}
}  // namespace

void AnimationTrigger::describe(ClassBuilder<AnimationTrigger>& c) {
  c.TF_FIELD(AnimationObject)
      .TF_FIELD(StaticPlayer)
      .TF_STATE(ObjectBody)
      .TF_FIELD(Timer)
      .TF_FIELD(TweenBool)
      .TF_FIELD(MoveValue)
      .TF_FIELD(MovingObject);
}

void AnimationTrigger::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  ObjectBody = &other.object();
  Object* prop = AnimationObject.get();
  if (TweenBool && prop) Tweens::of(runtime()).moveLocal(*prop, MoveValue, kQuickSlide);
  if (prop)
    if (Animator* anim = prop->getComponent<Animator>()) anim->setEnabled(true);
  if (StaticPlayer) {
    makeKinematic(ObjectBody);
    startRoutine(releaseHold());
  }
  if (MovingObject && prop) Tweens::of(runtime()).moveLocal(*prop, MoveValue, Timer);
}

// The hold's end makes the body kinematic once more (the player stored at that moment),
// even one that another zone woke meanwhile; only a later zone lets it go again.
Routine AnimationTrigger::releaseHold() {
  co_await wait(Timer);
  makeKinematic(ObjectBody);
  StaticPlayer = false;
}

}  // namespace tf
