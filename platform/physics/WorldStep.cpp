#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace tf {

namespace {
using Clock = std::chrono::steady_clock;
float microsSince(Clock::time_point& mark) {
  Clock::time_point now = Clock::now();
  float us = std::chrono::duration<float, std::micro>(now - mark).count();
  mark = now;
  return us;
}
}  // namespace

// One fixed step in named, timed phases: structure, transforms in, Bullet,
// velocities and transforms out, triggers.
void PhysicsWorld::step(float dt) {
  Clock::time_point mark = Clock::now();
  flushStructure();
  refreshFilterBits();
  profile_.structure = microsSince(mark);
  syncFromTransforms(dt);
  buildJoints();
  profile_.transformsIn = microsSince(mark);
  world_->stepSimulation(dt, 0, dt);
  profile_.simulate = microsSince(mark);
  afterStep(dt);
  aabbsStale_ = true;
  profile_.transformsOut = microsSince(mark);
  collectOverlaps();
  dispatchTriggers();  // handler time counts here too
  profile_.triggers = microsSince(mark);
}

// Bullet's continuous collision sweeps filter by the proxies' group and mask bits
// alone, so those mirror the layers: group = the object's layers, mask = what they
// collide with. (Pairs and contacts are filtered by ContactFilter.cpp.)
void PhysicsWorld::refreshFilterBits() {
  auto bitsOf = [&](const ColliderSlot& c, int& group, int& mask) {
    int layer = c.collider->object().layer();
    if (layer < 0 || layer >= PhysicsLayers::kMaxLayers) return;
    group |= static_cast<int>(1u << layer);
    mask |= static_cast<int>(layers_->collisionMask(layer));
  };
  auto apply = [](btCollisionObject& o, int group, int mask) {
    if (btBroadphaseProxy* proxy = o.getBroadphaseHandle()) {
      proxy->m_collisionFilterGroup = group;
      proxy->m_collisionFilterMask = mask;
    }
  };
  for (auto& b : bodies_) {
    int group = 0, mask = 0;
    for (const ColliderSlot* c : b->solids) bitsOf(*c, group, mask);
    apply(*b->rigid, group, mask);
  }
  uint32_t version = layers_->version();
  for (auto& c : colliders_) {
    if (!c->object) continue;
    int layer = c->collider->object().layer();
    if (layer == c->filterLayer && version == c->filterVersion) continue;
    c->filterLayer = layer;
    c->filterVersion = version;
    int group = 0, mask = 0;
    bitsOf(*c, group, mask);
    apply(*c->object, group, mask);
  }
}

bool PhysicsWorld::chainMoved(const ColliderSlot& slot) {
  const Transform* t = &slot.collider->object().transform();
  for (int i = 0; i < slot.chainLength; ++i, t = t->parent()) {
    const ColliderSlot::Link& l = slot.chain[i];
    if (t != l.transform || t->localPosition() != l.position || t->localRotation() != l.rotation) return true;
  }
  return t != nullptr;  // reparented deeper, or deeper than the chain keeps
}

void PhysicsWorld::recordChain(ColliderSlot& slot) {
  slot.chainLength = 0;
  for (const Transform* t = &slot.collider->object().transform(); t && slot.chainLength < ColliderSlot::kChain;
       t = t->parent())
    slot.chain[slot.chainLength++] = {t, t->localPosition(), t->localRotation()};
}

// Kinematic bodies follow their transforms; a dynamic body whose transform was
// written since the last step is teleported there; moved static colliders follow.
void PhysicsWorld::syncFromTransforms(float /*dt*/) {
  for (auto& slot : bodies_) {
    BodySlot& b = *slot;
    Transform& t = b.body->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    bool moved = p != b.lastPosition || q != b.lastRotation;
    btRigidBody& r = *b.rigid;
    if (moved) {
      btTransform pose(toBt(q), toBt(p));
      r.setWorldTransform(pose);
      // A kinematic body keeps its previous pose here so Bullet derives its velocity.
      if (!b.body->isKinematic()) r.setInterpolationWorldTransform(pose);
      b.lastPosition = p;
      b.lastRotation = q;
    }
    if (!b.body->isKinematic()) {
      // Velocities written by game code must respect the frozen axes too.
      r.setLinearVelocity(r.getLinearVelocity() * r.getLinearFactor());
      r.setAngularVelocity(r.getAngularVelocity() * r.getAngularFactor());
    }
    for (ColliderSlot* trig : b.triggers) trig->object->setWorldTransform(r.getWorldTransform() * trig->local);
  }
  for (auto& slot : colliders_) {
    ColliderSlot& c = *slot;
    if (!c.placed || c.body || !c.object) continue;
    if (!chainMoved(c)) continue;
    recordChain(c);
    c.object->setWorldTransform(poseOf(c.collider->object().transform()) * c.local);
    world_->updateSingleAabb(c.object.get());
  }
}

// Drag, frozen axes and the angular speed limit, then the poses go back to the
// transforms, parents before children so a child's pose is not moved afterwards.
void PhysicsWorld::afterStep(float dt) {
  for (BodySlot* b : writeOrder_) {
    RigidBody& body = *b->body;
    btRigidBody& r = *b->rigid;
    if (body.isKinematic()) continue;
    btVector3 v = r.getLinearVelocity() / (1 + body.drag() * dt);
    btVector3 w = r.getAngularVelocity() / (1 + body.angularDrag() * dt);
    v *= r.getLinearFactor();
    w *= r.getAngularFactor();
    btScalar limit = std::max(body.maxAngularVelocity(), 0.f);
    btScalar speed = w.length();
    if (speed > limit) w *= speed > 0 ? limit / speed : 0;
    r.setLinearVelocity(v);
    r.setAngularVelocity(w);
    const btTransform& pose = r.getWorldTransform();
    Transform& t = body.transform();
    t.setPositionAndRotation(toVec(pose.getOrigin()), toQuat(pose.getRotation()));
    b->lastPosition = t.position();
    b->lastRotation = t.rotation();
  }
}

}  // namespace tf
