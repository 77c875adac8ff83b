/*
 * Keeps a reference to one bike body, taken from the bike in play at start and replaced when a
 * Player collider enters, and turns that body a little on each stay callback.
 */
#include "props/ChangeRotationofbike.h"

#include "bike/Motorcycle_Controller.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "race/RaceControl.h"

namespace tf {

void ChangeRotationofbike::describe(ClassBuilder<ChangeRotationofbike>& c) {
  c.TF_FIELD(Rotation).TF_FIELD(Time).TF_STATE(newobject);
}

void ChangeRotationofbike::start() {
  RaceControl* race = RaceControl::in(scene());
  Object* bike = race ? race->bikeInPlay() : nullptr;
  if (auto* controller = bike ? bike->getComponent<Motorcycle_Controller>() : nullptr) newobject = controller->body;
}

void ChangeRotationofbike::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  // The tagged collider may sit below the controller's object, so the search goes upwards. If it
  // finds none, the body stored earlier stays.
  if (auto* controller = other.object().getComponentInParent<Motorcycle_Controller>()) newobject = controller->body;
}

// No tag test here: any collider staying inside turns the stored bike.
void ChangeRotationofbike::onTriggerStay(Collider& /*other*/) {
  RigidBody* body = newobject.get();
  if (!body) return;
  Transform& t = body->transform();
  Vec3 e = t.eulerAngles();
  Quat target = quatFromEuler(Vec3(e.x, e.y, Rotation.z));
  // Each step covers the fraction Time of what is left: with 0.1, a gap of 40 degrees shrinks to
  // about 36, then about 32.4.
  t.setRotation(lerp(t.rotation(), target, Time));
}

}  // namespace tf
