#include "props/PathCarrier.h"

#include "bike/BikeChassis.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "race/RaceControl.h"

namespace tf {

void PathCarrier::describe(ClassBuilder<PathCarrier>& c) {
  c.TF_FIELD(Opponent).TF_FIELD(Points).TF_FIELD(Speed).TF_FIELD(Stiffness).TF_FIELD(Damping).TF_STATE(Travelled);
}

void PathCarrier::start() {
  Object* opponent = Opponent.get();
  if (!opponent) return;
  if (auto* chassis = opponent->getComponent<BikeChassis>()) frame_ = chassis->body;
  for (RigidBody* body : opponent->getComponentsInChildren<RigidBody>(true)) bodies_.emplace_back(body);
}

Vec3 PathCarrier::pointAt(float metres) const {
  if (Points.empty()) return Vec3(0);
  for (size_t i = 1; i < Points.size(); ++i) {
    float length = glm::length(Points[i] - Points[i - 1]);
    if (metres <= length && length > 0) return lerp(Points[i - 1], Points[i], metres / length);
    metres -= length;
  }
  return Points.back();
}

// The opponent waits for GO like the player; once it is given the level is not asked again.
bool PathCarrier::started() {
  if (!go_) go_ = RaceControl::goGiven(scene());
  return go_;
}

void PathCarrier::fixedUpdate() {
  RigidBody* frame = frame_.get();
  if (!frame || Points.size() < 2 || !started()) return;
  float dt = time().deltaTime;
  float before = Travelled;
  Travelled += Speed * dt;
  Vec3 target = pointAt(Travelled);
  // The point's own speed along X, which falls to zero once it rests at the end.
  float pointVx = (target.x - pointAt(before).x) / dt;
  float pull = Stiffness * (target.x - frame->position().x) + Damping * (pointVx - frame->velocity().x);
  for (const Ref<RigidBody>& ref : bodies_)
    if (RigidBody* body = ref.get(); body && !body->isKinematic()) body->addForce(Vec3(pull, 0, 0), ForceMode::Acceleration);
}

}  // namespace tf
