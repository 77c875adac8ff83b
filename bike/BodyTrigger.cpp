/*
 * Turns touches of the rider's collider into the end of a ride. onTriggerEnter sorts them by tag:
 * a finish touch reports to the level's RaceControl, weighs the bike down and locks its rear
 * wheel, while a ground touch removes the rider's joints, frees the bike's bodies and plays the
 * crash sounds. Both paths clear the controller's static isControllable flag, which its physics
 * step reads before driving. The sources for the crash sounds are created in start.
 */
#include "bike/BodyTrigger.h"

#include <exception>

#include "bike/Motorcycle_Controller.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "race/RaceControl.h"

namespace tf {

namespace {

// The crash sequence guards each of its steps: a piece already gone (a joint removed,
// a sound missing) only skips that piece.
template <class Step>
void guarded(Step&& step) {
  // A throw abandons the rest of this step only, and the caller goes on with its next one.
  // Exceptions not derived from std::exception still pass through.
  try {
    step();
  } catch (const std::exception&) {
  }
}

// Disabled first so the bodies come apart at this very step, not at the end of the frame.
void removeJoint(Scene& scene, Component* joint) {
  if (!joint) return;
  joint->setEnabled(false);
  scene.destroy(*joint);
}

void freeBody(const Ref<RigidBody>& body) {
  if (body) body->setConstraints(RigidbodyConstraints::None);
}

}  // namespace

void BodyTrigger::describe(ClassBuilder<BodyTrigger>& c) {
  c.TF_FIELD(race_Win)
      .TF_FIELD(race_lose)
      .TF_STATIC(finish)
      .TF_STATIC(ins)
      .TF_FIELD(bonesCrackSound)
      .TF_FIELD(hitSound)
      .TF_FIELD(oohCrowdSound)
      .TF_FIELD(MainCameraaLayers)
      .TF_STATE(bonesCrackSC)
      .TF_STATE(hitSC)
      .TF_STATE(oohCrowdSC)
      .TF_OP(stopsss)
      .TF_OP(NormilizeWait)
      .TF_OP(PlayerBikeFailssss)
      .TF_OP(MultiplayerIntertial)
      .TF_OP(ShowDialogbox)
      .TF_OP(Fail)
      .TF_OP(complete);
}

void BodyTrigger::start() {
  finish = false;
  ins = this;
  Collider* own = object().getComponent<Collider>();
  Transform* parent = transform().parent();
  Collider* body = parent ? parent->object().getComponent<Collider>() : nullptr;
  if (own && body) Physics::ignoreCollision(*own, *body);
  bonesCrackSC = addCrashSource(bonesCrackSound);
  hitSC = addCrashSource(hitSound);
  oohCrowdSC = addCrashSource(oohCrowdSound);
}

AudioSource* BodyTrigger::addCrashSource(const Asset<AudioClip>& clip) {
  auto* source = object().addComponent<AudioSource>();
  source->playOnAwake = false;
  source->rolloffMode = AudioRolloffMode::Linear;
  source->clip = clip;
  return source;
}

void BodyTrigger::onDestroy() {
  cancelInvoke("complete");
  cancelInvoke("ShowDialogbox");
  cancelInvoke("MultiplayerIntertial");
}

void BodyTrigger::onTriggerEnter(Collider& other) {
  if (other.object().compareTag("Finish")) reachFinish();
  // The crash flag lets one crash through per ride: later ground touches of the tumbling rider are
  // ignored until a controller's start clears it.
  if (other.object().compareTag("Ground") && !Motorcycle_Controller::crash) crashRider();
}

void BodyTrigger::reachFinish() {
  if (RaceControl* race = RaceControl::in(scene())) race->finishReached();
  stopsss();
  Motorcycle_Controller::isControllable = false;
  Motorcycle_Controller* bike = object().getComponentInParent<Motorcycle_Controller>();
  if (!bike || !bike->rearWheel) return;
  // Or-ing keeps the wheel's other constraints. The lock lasts because isControllable is already
  // false: the physics step then returns before drive, whose lockRearWheel would lift the freeze
  // while the brake is not held.
  bike->rearWheel->setConstraints(bike->rearWheel->constraints() | RigidbodyConstraints::FreezeRotation);
  bike->rearWheel->setAngularVelocity(Vec3(0));
}

void BodyTrigger::crashRider() {
  Motorcycle_Controller::crash = true;
  Motorcycle_Controller* bike = object().getComponentInParent<Motorcycle_Controller>();
  if (!bike) return;
  guarded([&] {
    for (Component* joint : {static_cast<Component*>(bike->leftHand.get()), static_cast<Component*>(bike->rightHand.get()),
                             static_cast<Component*>(bike->leftFoot.get()), static_cast<Component*>(bike->rightFoot.get()),
                             static_cast<Component*>(bike->hips.get())})
      removeJoint(scene(), joint);
  });
  guarded([&] {
    int motorcycle = Physics::nameToLayer(runtime(), "Motorcycle");
    int ragdoll = Physics::nameToLayer(runtime(), "Ragdoll");
    // Undoes the layer rule made in setUpChassis, so the loose rider can collide with the bike;
    // the next bike's set-up turns it on again.
    Physics::ignoreLayerCollision(runtime(), motorcycle, ragdoll, false);
  });
  // Both wheels are first cleared with the other bodies, then given FreezeRotation as their whole
  // set, so no position axis stays held.
  guarded([&] {
    for (const Ref<RigidBody>* b : {&bike->body, &bike->frontFork, &bike->frontWheel, &bike->rearFork, &bike->rearWheel})
      freeBody(*b);
    // A wreck's wheels no longer turn (the engine stalls in gear, the fork twists): a bike
    // thrown back off a wall skids to a stop instead of rolling away on free wheels.
    for (const Ref<RigidBody>* w : {&bike->rearWheel, &bike->frontWheel})
      if (RigidBody* wheel = w->get()) wheel->setConstraints(RigidbodyConstraints::FreezeRotation);
    Motorcycle_Controller::isControllable = false;
    // Once this is set, the controller's physics step returns before levelling and its update
    // calls riderDown each frame.
    Motorcycle_Controller::crashed = true;
  });
  if (Motorcycle_Controller* inPlay = Motorcycle_Controller::instance.get()) inPlay->is_OverrideControls = false;
  guarded([&] {
    for (AudioSource* s : {bonesCrackSC.get(), hitSC.get(), oohCrowdSC.get()})
      if (s) s->Play();
  });
}

// Against normal handling, mass goes from 2 to 15, drag from 1 to 4 and angular drag from 2 to 5,
// until another hook such as NormalEverything sets them again.
void BodyTrigger::stopsss() {
  Motorcycle_Controller* bike = Motorcycle_Controller::instance.get();
  if (!bike || !bike->body) return;
  bike->body->setMass(15);
  bike->body->setDrag(4);
  bike->body->setAngularDrag(5);
}

void BodyTrigger::NormilizeWait() {
  if (Animator* a = MainCameraaLayers.get()) guarded([&] { a->setLayerWeight(1, 1); });
}

void BodyTrigger::PlayerBikeFailssss() {
  race_Win = false;
  race_lose = true;
  invoke("MultiplayerIntertial", 3.9f);
  invoke("ShowDialogbox", 4);
}

}  // namespace tf
