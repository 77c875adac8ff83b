// Where a collider lives in Bullet: a child of its body's shape, a trigger object
// following its body, or a static object of its own.
#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace tf {

void PhysicsWorld::addCollider(Collider& c) {
  if (closing_ || c.slot_) return;
  auto slot = std::make_unique<ColliderSlot>();
  slot->collider = &c;
  slot->serial = nextSerial_++;
  c.slot_ = slot.get();
  c.world_ = this;
  colliders_.push_back(std::move(slot));
  structureDirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
  ColliderSlot* slot = c.slot_;
  if (!slot) return;
  if (!ignoredPairs_.empty() && slot->ignoreCount > 0) {
    for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();) {
      uint32_t lo = static_cast<uint32_t>(*it >> 32), hi = static_cast<uint32_t>(*it);
      if (lo == slot->serial || hi == slot->serial) {
        for (auto& other : colliders_)
          if (other.get() != slot && (other->serial == lo || other->serial == hi)) --other->ignoreCount;
        it = ignoredPairs_.erase(it);
      } else {
        ++it;
      }
    }
  }
  unplace(*slot);
  c.slot_ = nullptr;
  // Keep the slot alive until the survivors have heard the exits: they get this
  // collider as their argument.
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& p) { return p.get() == slot; });
  std::unique_ptr<ColliderSlot> owned = std::move(*it);
  colliders_.erase(it);
  endOverlaps(*owned);
}

void PhysicsWorld::colliderChanged(Collider& c) {
  if (!c.slot_) return;
  unplace(*c.slot_);
  structureDirty_ = true;
}

BodySlot* PhysicsWorld::nearestBody(const Collider& c) const {
  for (const Transform* t = &c.object().transform(); t; t = t->parent())
    if (auto* rb = t->object().getComponent<RigidBody>())
      if (rb->slot_) return rb->slot_;
  return nullptr;
}

void PhysicsWorld::place(ColliderSlot& slot) {
  Collider& c = *slot.collider;
  BodySlot* body = nearestBody(c);
  ColliderShape wanted = c.shape();
  Transform& t = c.object().transform();
  std::string error;
  buildShape(wanted, t.lossyScale(), body != nullptr, slot, &error);
  slot.placed = true;
  slot.body = body;
  if (!slot.shape) {
    // A mesh still waiting for its triangles is not a fault; anything else is.
    std::string why = wanted.kind == ColliderShape::Kind::None ? std::string() : error;
    if (auto* mesh = dynamic_cast<MeshCollider*>(&c)) why = mesh->meshError();
    if (!why.empty() && !slot.reportedBadShape)
      scene_.runtime().log().write("Physics: " + c.className() + " on " + c.object().path() + ": " + why);
    slot.reportedBadShape = !why.empty();
    return;
  }
  slot.shape->setUserPointer(&slot);
  btTransform centre(btQuaternion::getIdentity(), toBt(wanted.center * t.lossyScale()));
  btTransform world = poseOf(t) * centre;
  int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
  if (body) {
    Transform& bt = body->body->transform();
    slot.local = poseOf(bt).inverse() * world;
    if (!c.isTrigger()) {
      body->compound->addChildShape(slot.local, slot.shape.get());
      slot.childIndex = body->compound->getNumChildShapes() - 1;
      body->solids.push_back(&slot);
      body->shapeDirty = true;
      return;
    }
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    slot.object->setActivationState(DISABLE_DEACTIVATION);
    slot.object->setWorldTransform(body->rigid->getWorldTransform() * slot.local);
    body->triggers.push_back(&slot);
  } else {
    slot.local = centre;
    recordChain(slot);
    slot.object = std::make_unique<btCollisionObject>();
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (slot.edges) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;  // see adjustInternalEdges
    slot.object->setCollisionFlags(flags);
    slot.object->setWorldTransform(world);
    group = btBroadphaseProxy::StaticFilter;
    slot.filterLayer = -1;
  }
  slot.object->setCollisionShape(slot.shape.get());
  slot.object->setUserPointer(&slot);
  slot.object->setUserIndex(static_cast<int>(ObjectRole::Collider));
  world_->addCollisionObject(slot.object.get(), group, mask);
}

void PhysicsWorld::unplace(ColliderSlot& slot) {
  if (!slot.placed) return;
  if (BodySlot* body = slot.body) {
    if (slot.childIndex >= 0) {
      // Bullet swaps the last child into the gap; mirror that in `solids`.
      int i = slot.childIndex;
      if (body->direct) {
        // The body must not keep a shape that is about to be freed; the next flush
        // rebuilds it before Bullet looks at it again.
        body->rigid->setCollisionShape(body->compound.get());
        body->direct = false;
      }
      body->compound->removeChildShapeByIndex(i);
      std::swap(body->solids[i], body->solids.back());
      body->solids.pop_back();
      if (i < static_cast<int>(body->solids.size())) body->solids[i]->childIndex = i;
      body->shapeDirty = true;
      structureDirty_ = true;
    }
    body->triggers.erase(std::remove(body->triggers.begin(), body->triggers.end(), &slot), body->triggers.end());
  }
  if (slot.object) world_->removeCollisionObject(slot.object.get());
  slot.object.reset();
  slot.shape.reset();
  slot.edges.reset();
  slot.mesh.reset();
  slot.body = nullptr;
  slot.childIndex = -1;
  slot.placed = false;
  structureDirty_ = true;
}

// After a body came or went, colliders whose nearest body changed move.
void PhysicsWorld::replaceMisplaced() {
  for (auto& c : colliders_)
    if (c->placed && nearestBody(*c->collider) != c->body) unplace(*c);
}

}  // namespace tf
