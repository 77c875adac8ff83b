/*
 * Finds the nearest solid collider along a ray, filtered by layer mask. PhysicsWorld::raycast
 * brings pending structure changes and stale bounds up to date, then hands Bullet a MaskedRay.
 * That callback drops unwanted objects first by their flags and then by each reported hit,
 * remembering the collider slot beside Bullet's own closest-hit data. The result is copied into
 * the caller's hit only on success.
 */
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace tf {

namespace {
// The nearest hit on a collider that is solid, on the mask, and not around the origin.
class MaskedRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  MaskedRay(const PhysicsWorld& world, const btVector3& from, const btVector3& to, uint32_t mask)
      : ClosestRayResultCallback(from, to), world_(world), mask_(mask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderSlot* slot = world_.colliderAt(*r.m_collisionObject, child);
    // Returning the current closest fraction unchanged rejects this hit without shortening the
    // ray, so colliders behind it can still be found.
    if (!slot) return m_closestHitFraction;
    int layer = slot->collider->object().layer();
    bool onMask = layer >= 0 && layer < 32 && ((mask_ >> layer) & 1u);
    // A zero fraction means the ray starts inside this collider.
    if (!onMask || slot->collider->isTrigger() || r.m_hitFraction <= 0) return m_closestHitFraction;
    hit_ = slot;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }

  ColliderSlot* hit() const { return hit_; }

 private:
  const PhysicsWorld& world_;
  uint32_t mask_;
  ColliderSlot* hit_ = nullptr;
};
}  // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t mask,
                           RaycastHit& hit) {
  float length = glm::length(direction);
  // The negated comparisons also reject NaN, which fails every ordering test.
  if (!(length > 1e-12f) || !(maxDistance > 0) || !std::isfinite(length)) return false;
  // Ray lengths past 100 km lose all precision in single floats.
  float distance = std::isfinite(maxDistance) ? std::min(maxDistance, 1e5f) : 1e5f;
  flushStructure();
  // Steps leave the bounds stale, so they are refreshed once here and later rays reuse them until
  // the flag is set again.
  if (aabbsStale_) {
    world_->updateAabbs();
    aabbsStale_ = false;
  }
  Vec3 dir = direction / length;
  btVector3 from = toBt(origin), to = toBt(origin + dir * distance);
  MaskedRay ray(*this, from, to, mask);
  world_->rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.hit()) return false;
  hit.point = toVec(ray.m_hitPointWorld);
  btVector3 n = ray.m_hitNormalWorld;
  hit.normal = n.length2() > 0 ? toVec(n.normalized()) : Vec3(0, 0, 0);
  // The fraction is relative to the clamped length: 0.3 of a 50 m ray gives 15 m.
  hit.distance = ray.m_closestHitFraction * distance;
  hit.collider = ray.hit()->collider;
  return true;
}

}  // namespace tf
