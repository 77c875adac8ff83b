#include "platform/physics/PhysicsWorld.h"

#include <LinearMath/btPoolAllocator.h>

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsPools.h"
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
  WorldDispatcher(btCollisionConfiguration* config, PhysicsWorld& world)
      : btCollisionDispatcher(config), world_(world) {}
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

// Bullet calls this for each new contact with a collision object flagged
// CF_CUSTOM_MATERIAL_CALLBACK: the static meshes, which carry their internal edges.
// Bullet offers only its one global hook for it; the function keeps no state.
bool adjustInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                         const btCollisionObjectWrapper* w1, int part1, int index1) {
  if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
    btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
  else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
    btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
  return true;
}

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

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {
  layers_ = scene.runtime().service<PhysicsLayers>();
  if (!layers_) {
    ownLayers_ = std::make_unique<PhysicsLayers>();
    layers_ = ownLayers_.get();
  }
  const PhysicsPools& pools = physicsPools(scene.runtime());
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = pools.contactManifolds;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = pools.collisionAlgorithms;
  config_ = std::make_unique<btDefaultCollisionConfiguration>(sizes);
  auto dispatcher = std::make_unique<WorldDispatcher>(config_.get(), *this);
  dispatcher->setNearCallback(&nearCallback);
  gContactAddedCallback = &adjustInternalEdges;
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

PhysicsPools PhysicsWorld::pooled() const {
  return {config_->getPersistentManifoldPool()->getMaxCount(), config_->getCollisionAlgorithmPool()->getMaxCount()};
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
