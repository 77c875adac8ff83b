// Which colliders may touch: the layer matrix, ignored pairs, and the rule that a
// body never meets itself. Decided per step, so changes apply at the next step.
#include "platform/core/Object.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace tf {

namespace {
struct Side {
  BodySlot* body = nullptr;
  ColliderSlot* single = nullptr;  // the one collider this object stands for, if only one
  bool trigger = false;
};

Side sideOf(const btCollisionObject& o) {
  Side s;
  if (o.getUserIndex() == static_cast<int>(ObjectRole::Body)) {
    s.body = static_cast<BodySlot*>(o.getUserPointer());
    if (s.body->solids.size() == 1) s.single = s.body->solids[0];
  } else {
    s.single = static_cast<ColliderSlot*>(o.getUserPointer());
    s.body = s.single->body;
    s.trigger = (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
  }
  return s;
}

bool dynamic(const BodySlot* b) { return b && !b->body->isKinematic(); }

btScalar average(btScalar a, btScalar b) { return (a + b) * btScalar(0.5); }
}  // namespace

ColliderSlot* PhysicsWorld::colliderAt(const btCollisionObject& o, int childIndex) const {
  if (o.getUserIndex() == static_cast<int>(ObjectRole::Collider)) return static_cast<ColliderSlot*>(o.getUserPointer());
  auto* body = static_cast<BodySlot*>(o.getUserPointer());
  // A body without a compound, and continuous detection's predictive contacts, name
  // no child: the body as a whole.
  if (body->direct || childIndex < 0) return body->solids.empty() ? nullptr : body->solids[0];
  if (childIndex >= static_cast<int>(body->solids.size())) return nullptr;
  return body->solids[static_cast<size_t>(childIndex)];
}

bool PhysicsWorld::collidersMayTouch(const ColliderSlot& a, const ColliderSlot& b) const {
  return layers_->collides(a.collider->object().layer(), b.collider->object().layer()) && !ignored(a, b);
}

bool PhysicsWorld::objectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
  Side x = sideOf(a), y = sideOf(b);
  if (x.body && x.body == y.body) return false;
  if (x.trigger || y.trigger) {
    if (!x.body && !y.body) return false;  // a trigger reports only what moves
  } else if (!dynamic(x.body) && !dynamic(y.body)) {
    return false;  // nothing to push
  }
  if (x.single && y.single) return collidersMayTouch(*x.single, *y.single);
  return true;
}

// Per contact point: compound bodies may mix layers and ignored colliders, and the
// materials of the two colliders decide friction and bounce.
void PhysicsWorld::filterContacts() {
  int n = dispatcher_->getNumManifolds();
  for (int m = 0; m < n; ++m) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    const btCollisionObject& a = *manifold->getBody0();
    const btCollisionObject& b = *manifold->getBody1();
    for (int i = manifold->getNumContacts() - 1; i >= 0; --i) {
      btManifoldPoint& p = manifold->getContactPoint(i);
      ColliderSlot* ca = colliderAt(a, p.m_index0);
      ColliderSlot* cb = colliderAt(b, p.m_index1);
      if (!ca || !cb || !collidersMayTouch(*ca, *cb)) {
        manifold->removeContactPoint(i);
        continue;
      }
      const PhysicMaterial& ma = ca->collider->material();
      const PhysicMaterial& mb = cb->collider->material();
      p.m_combinedFriction = average(ma.friction, mb.friction);
      p.m_combinedRestitution = average(ma.bounciness, mb.bounciness);
    }
  }
}

}  // namespace tf
