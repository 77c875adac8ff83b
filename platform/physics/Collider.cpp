/*
 * Ties a collider's enabled life to the scene's PhysicsWorld: enabling registers it, disabling
 * removes it, and shape edits in between make the world unplace it for rebuilding. Until the first
 * registration world_ is null, so setters only store their values.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace tf {

void Collider::describe(ClassBuilder<Collider>& c) { c.TF_FIELD(isTrigger_).TF_FIELD(material_).TF_FIELD(center_); }

Collider::~Collider() = default;

void Collider::onEnable() { scene().extension<PhysicsWorld>().addCollider(*this); }

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::shapeChanged() {
  if (world_) world_->colliderChanged(*this);
}

void Collider::setIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  // Under a body, solids are compound children but triggers are separate objects, so a flip needs
  // a new placement.
  shapeChanged();
}

// Needs no shapeChanged(): filterContacts() reads the material at each contact point.
void Collider::setMaterial(const PhysicMaterial& material) { material_ = material; }

void Collider::setCenter(const Vec3& center) {
  center_ = center;
  shapeChanged();
}

RigidBody* Collider::attachedRigidbody() const {
  if (slot_ && slot_->placed) return slot_->body ? slot_->body->body : nullptr;
  // Not simulated yet (or any more): the body it would join.
  for (const Transform* t = &object().transform(); t; t = t->parent())
    if (auto* rb = t->object().getComponent<RigidBody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

}  // namespace tf
