#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RigidBody.h"

namespace tf {

namespace {
constexpr int kSolverIterations = 20;  // jointed bike and rider stay together at 50 Hz

// Static objects never need to meet each other; everything else is decided per
// step by the contact filter, so layer changes apply at once.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    return !(a->isStaticObject() && b->isStaticObject());
  }
};

// Bullet's dispatcher with a way back to the world for the near callback.
class WorldDispatcher : public btCollisionDispatcher {
 public:
  WorldDispatcher(btCollisionConfiguration* config, PhysicsWorld& world) : btCollisionDispatcher(config), world_(world) {}
  PhysicsWorld& world() const { return world_; }

 private:
  PhysicsWorld& world_;
};

// Runs the layer and ignore rules before any narrow-phase work, and again per
// contact point once the points exist (compound bodies mix colliders).
class FilteredWorld : public btDiscreteDynamicsWorld {
 public:
  FilteredWorld(PhysicsWorld& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                btCollisionConfiguration* c)
      : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}
  void performDiscreteCollisionDetection() override {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    owner_.filterContacts();
  }

 private:
  PhysicsWorld& owner_;
};

void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (static_cast<WorldDispatcher&>(dispatcher).world().objectsMayTouch(*a, *b)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  // A forbidden pair loses its contacts now; Bullet makes a fresh algorithm if it is
  // allowed again, and until then the pair costs nothing.
  if (pair.m_algorithm) {
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
  }
}

int depthOf(const Object& o) {
  int d = 0;
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) ++d;
  return d;
}

btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {
  layers_ = scene.runtime().service<PhysicsLayers>();
  if (!layers_) {
    ownLayers_ = std::make_unique<PhysicsLayers>();
    layers_ = ownLayers_.get();
  }
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  auto dispatcher = std::make_unique<WorldDispatcher>(config_.get(), *this);
  dispatcher->setNearCallback(&nearCallback);
  dispatcher_ = std::move(dispatcher);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  pairFilter_ = std::make_unique<PairFilter>();
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<FilteredWorld>(*this, dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(btVector3(0, -9.81f, 0));
  world_->getSolverInfo().m_numIterations = kSolverIterations;
  world_->getSolverInfo().m_splitImpulse = true;
  // Boxes against track triangles use face clipping; GJK alone lets them sink
  // through large triangles.
  world_->getDispatchInfo().m_enableSatConvex = true;
  // Static objects move only through syncFromTransforms, which updates their bounds.
  world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  closing_ = true;
  // Normally empty: every component left in its onDisable. Free what remains in
  // dependency order without touching the (already freed) components.
  for (auto& j : joints_)
    if (j->constraint) world_->removeConstraint(j->constraint.get());
  joints_.clear();
  for (auto& c : colliders_)
    if (c->object) world_->removeCollisionObject(c->object.get());
  for (auto& b : bodies_) world_->removeRigidBody(b->rigid.get());
  bodies_.clear();
  colliders_.clear();
}

// ---- colliders ----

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
  ColliderShape spec = c.shape();
  Transform& t = c.object().transform();
  std::string error;
  buildShape(spec, t.lossyScale(), body != nullptr, slot, &error);
  slot.placed = true;
  slot.body = body;
  if (!slot.shape) {
    // A mesh still waiting for its triangles is not a fault; anything else is.
    std::string why = spec.kind == ColliderShape::Kind::None ? std::string() : error;
    if (auto* mesh = dynamic_cast<MeshCollider*>(&c)) why = mesh->meshError();
    if (!why.empty() && !slot.reportedBadShape)
      scene_.runtime().log().write("Physics: " + c.className() + " on " + c.object().path() + ": " + why);
    slot.reportedBadShape = !why.empty();
    return;
  }
  slot.shape->setUserPointer(&slot);
  btTransform centre(btQuaternion::getIdentity(), toBt(spec.center * t.lossyScale()));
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
    slot.lastPosition = t.position();
    slot.lastRotation = t.rotation();
    slot.object = std::make_unique<btCollisionObject>();
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    slot.object->setCollisionFlags(flags);
    slot.object->setWorldTransform(world);
    group = btBroadphaseProxy::StaticFilter;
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

// ---- bodies ----

void PhysicsWorld::addBody(RigidBody& b) {
  if (closing_ || b.slot_) return;
  auto slot = std::make_unique<BodySlot>();
  slot->body = &b;
  slot->serial = nextSerial_++;
  slot->depth = depthOf(b.object());
  slot->compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, slot->compound.get(), slot->unitInertia);
  info.m_linearDamping = 0;  // drag is applied by afterStep
  info.m_angularDamping = 0;
  slot->rigid = std::make_unique<btRigidBody>(info);
  Transform& t = b.transform();
  slot->lastPosition = t.position();
  slot->lastRotation = t.rotation();
  slot->rigid->setWorldTransform(poseOf(t));
  slot->rigid->setInterpolationWorldTransform(poseOf(t));
  slot->rigid->setActivationState(DISABLE_DEACTIVATION);
  slot->rigid->setUserPointer(slot.get());
  slot->rigid->setUserIndex(static_cast<int>(ObjectRole::Body));
  slot->rigid->setFlags(slot->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  slot->rigid->setLinearVelocity(toBt(b.velocity_));
  slot->rigid->setAngularVelocity(toBt(b.angularVelocity_));
  b.slot_ = slot.get();
  b.world_ = this;
  world_->addRigidBody(slot->rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  BodySlot& s = *slot;
  bodies_.push_back(std::move(slot));
  applyBodySettings(s);
  writeOrder_.push_back(&s);
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(), [](auto* x, auto* y) { return x->depth < y->depth; });
  replaceMisplaced();
  jointsDirty_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::removeBody(RigidBody& b) {
  BodySlot* slot = b.slot_;
  if (!slot) return;
  b.velocity_ = toVec(slot->rigid->getLinearVelocity());
  b.angularVelocity_ = toVec(slot->rigid->getAngularVelocity());
  for (auto& j : joints_)
    if (j->own == slot || j->connected == slot) dropJoint(*j);
  b.slot_ = nullptr;
  for (auto& c : colliders_)
    if (c->body == slot) unplace(*c);
  world_->removeRigidBody(slot->rigid.get());
  writeOrder_.erase(std::remove(writeOrder_.begin(), writeOrder_.end(), slot), writeOrder_.end());
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [&](auto& p) { return p.get() == slot; }));
  replaceMisplaced();
  structureDirty_ = true;
}

void PhysicsWorld::bodyShapeChanged(RigidBody& b) {
  if (!b.slot_) return;
  b.slot_->shapeDirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::rebuildShape(BodySlot& body) {
  body.shapeDirty = false;
  btCompoundShape& compound = *body.compound;
  compound.recalculateLocalAabb();
  // Mass is shared by volume; each child adds its own inertia moved to the body's
  // origin (parallel axes). Off-diagonal terms are dropped.
  int n = compound.getNumChildShapes();
  std::vector<btScalar> volume(static_cast<size_t>(n));
  btScalar total = 0;
  for (int i = 0; i < n; ++i) {
    btVector3 lo, hi;
    compound.getChildShape(i)->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    volume[static_cast<size_t>(i)] = std::max(e.x() * e.y() * e.z(), btScalar(1e-9));
    total += volume[static_cast<size_t>(i)];
  }
  btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int i = 0; i < n; ++i) {
    btScalar m = volume[static_cast<size_t>(i)] / total;
    btVector3 own;
    compound.getChildShape(i)->calculateLocalInertia(m, own);
    const btTransform& ct = compound.getChildTransform(i);
    btMatrix3x3 r = ct.getBasis();
    btMatrix3x3 d(own.x(), 0, 0, 0, own.y(), 0, 0, 0, own.z());
    btMatrix3x3 rotated = r * d * r.transpose();
    btVector3 o = ct.getOrigin();
    btScalar oo = o.dot(o);
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) tensor[a][c] += rotated[a][c] + m * ((a == c ? oo : 0) - o[a] * o[c]);
  }
  if (n == 0) tensor = btMatrix3x3(0.1f, 0, 0, 0, 0.1f, 0, 0, 0, 0.1f);  // a 1 m ball
  body.unitInertia = btVector3(std::max(tensor[0][0], btScalar(1e-6)), std::max(tensor[1][1], btScalar(1e-6)),
                               std::max(tensor[2][2], btScalar(1e-6)));
  // Re-adding drops the pairs Bullet made for the old shape.
  btRigidBody& r = *body.rigid;
  world_->removeRigidBody(&r);
  body.direct = n == 1 && compound.getChildTransform(0) == btTransform::getIdentity();
  r.setCollisionShape(body.direct ? compound.getChildShape(0) : &compound);
  applyBodySettings(body);
  world_->addRigidBody(&r, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::applyBodySettings(BodySlot& slot) {
  RigidBody& b = *slot.body;
  btRigidBody& r = *slot.rigid;
  if (b.isKinematic_) {
    // Bullet marks a massless body static; a kinematic one must still meet static triggers.
    r.setMassProps(0, btVector3(0, 0, 0));
    r.setCollisionFlags((r.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                        btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    if (!(b.mass_ > 0) && !slot.reportedMass) {
      scene_.runtime().log().write("Physics: RigidBody on " + b.object().path() + ": mass " + std::to_string(b.mass_) +
                                   " is not positive; it moves as 0.000001 kg");
      slot.reportedMass = true;
    }
    btScalar m = b.mass_ > 0 ? b.mass_ : 1e-6f;
    r.setMassProps(m, slot.unitInertia * m);
    r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  r.updateInertiaTensor();
  r.setGravity(b.useGravity_ && !b.isKinematic_ ? btVector3(0, -9.81f, 0) : btVector3(0, 0, 0));
  auto free = [&](RigidbodyConstraints f) { return hasFlag(b.constraints_, f) ? 0.f : 1.f; };
  btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                   free(RigidbodyConstraints::FreezePositionZ));
  btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                    free(RigidbodyConstraints::FreezeRotationZ));
  r.setLinearFactor(linear);
  r.setAngularFactor(angular);
  r.setLinearVelocity(r.getLinearVelocity() * linear);
  r.setAngularVelocity(r.getAngularVelocity() * angular);
  if (b.collisionDetection_ == CollisionDetectionMode::Continuous) {
    btVector3 lo, hi;
    slot.compound->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    btScalar smallest = std::max(std::min({e.x(), e.y(), e.z()}) * 0.5f, btScalar(0.01));
    r.setCcdMotionThreshold(smallest * 0.5f);
    r.setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    r.setCcdMotionThreshold(0);
  }
}

// ---- structure ----

void PhysicsWorld::flushStructure() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (!colliders_[i]->placed) place(*colliders_[i]);
  for (auto& b : bodies_)
    if (b->shapeDirty) rebuildShape(*b);
  aabbsStale_ = true;
}

// ---- ignored pairs ----

namespace {
uint64_t pairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}
}  // namespace

void PhysicsWorld::setIgnored(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  if (!a.slot_ || !b.slot_) {
    scene_.runtime().log().write("Physics: ignoreCollision needs two active colliders; " + a.object().path() +
                                 (a.slot_ ? "" : " (inactive)") + " and " + b.object().path() +
                                 (b.slot_ ? "" : " (inactive)"));
    return;
  }
  uint64_t key = pairKey(a.slot_->serial, b.slot_->serial);
  if (ignore) {
    if (ignoredPairs_.insert(key).second) ++a.slot_->ignoreCount, ++b.slot_->ignoreCount;
  } else if (ignoredPairs_.erase(key)) {
    --a.slot_->ignoreCount, --b.slot_->ignoreCount;
  }
}

bool PhysicsWorld::ignored(const ColliderSlot& a, const ColliderSlot& b) const {
  if (a.ignoreCount == 0 || b.ignoreCount == 0) return false;
  return ignoredPairs_.count(pairKey(a.serial, b.serial)) != 0;
}

}  // namespace tf
