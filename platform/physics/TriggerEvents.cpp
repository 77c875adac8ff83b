// Trigger overlaps: found from the step's contact points, compared with the last
// step's, and reported to the components of both objects. Handlers may destroy or
// deactivate anything, so every call re-checks that both colliders still exist.
#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace tf {

namespace {
bool isTriggerObject(const btCollisionObject& o) {
  return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Room for the contact points a busy level has in its triggers at once (two bikes'
// colliders in a zone or two, before duplicates are dropped), so the lists do not grow,
// and allocate, in the middle of a ride; a level with more still works, growing once.
constexpr size_t kOverlapsReserved = 512;
}  // namespace

void PhysicsWorld::collectOverlaps() {
  fresh_.clear();
  if (fresh_.capacity() < kOverlapsReserved) fresh_.reserve(kOverlapsReserved);
  int n = dispatcher_->getNumManifolds();
  for (int m = 0; m < n; ++m) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    const btCollisionObject& a = *manifold->getBody0();
    const btCollisionObject& b = *manifold->getBody1();
    if (!isTriggerObject(a) && !isTriggerObject(b)) continue;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& p = manifold->getContactPoint(i);
      if (p.getDistance() > 0) continue;  // near, not touching
      ColliderSlot* ca = colliderAt(a, p.m_index0);
      ColliderSlot* cb = colliderAt(b, p.m_index1);
      if (!ca || !cb || ca == cb) continue;
      Overlap o;
      if (ca->serial > cb->serial) std::swap(ca, cb);
      o.lo = ca->serial, o.hi = cb->serial, o.a = ca, o.b = cb;
      fresh_.push_back(o);
    }
  }
  std::sort(fresh_.begin(), fresh_.end());
  fresh_.erase(std::unique(fresh_.begin(), fresh_.end()), fresh_.end());
}

void PhysicsWorld::dispatchTriggers() {
  // Walk both sorted lists: in both = stay, only fresh = enter, only old = exit.
  events_.clear();
  if (events_.capacity() < kOverlapsReserved) events_.reserve(kOverlapsReserved);
  size_t i = 0, j = 0;
  auto event = [&](TriggerPhase phase, const Overlap& o) {
    events_.push_back({phase, o.lo, o.hi, Ref<Collider>(o.a->collider), Ref<Collider>(o.b->collider)});
  };
  while (i < fresh_.size() || j < overlaps_.size()) {
    if (j == overlaps_.size() || (i < fresh_.size() && fresh_[i] < overlaps_[j])) {
      event(TriggerPhase::Enter, fresh_[i++]);
    } else if (i == fresh_.size() || overlaps_[j] < fresh_[i]) {
      event(TriggerPhase::Exit, overlaps_[j++]);
    } else {
      event(TriggerPhase::Stay, fresh_[i++]);
      ++j;
    }
  }
  overlaps_.swap(fresh_);
  if (closing_) return;
  // Enter, then stay, then exit, each in collider order.
  for (TriggerPhase phase : {TriggerPhase::Enter, TriggerPhase::Stay, TriggerPhase::Exit}) {
    for (size_t k = 0; k < events_.size(); ++k) {
      TriggerEvent e = events_[k];
      if (e.phase != phase) continue;
      notify(phase, e.a, e.b, e.lo, e.hi);
      notify(phase, e.b, e.a, e.lo, e.hi);
    }
  }
}

bool PhysicsWorld::overlapping(uint32_t lo, uint32_t hi) const {
  Overlap key;
  key.lo = lo, key.hi = hi;
  return std::binary_search(overlaps_.begin(), overlaps_.end(), key);
}

// The collider leaves the world: each overlap it had ends, and the other side
// hears the exit while this collider still exists.
void PhysicsWorld::endOverlaps(ColliderSlot& slot) {
  std::vector<Ref<Collider>> others;
  auto gone = [&](const Overlap& o) {
    if (o.a != &slot && o.b != &slot) return false;
    others.push_back(Ref<Collider>((o.a == &slot ? o.b : o.a)->collider));
    return true;
  };
  overlaps_.erase(std::remove_if(overlaps_.begin(), overlaps_.end(), gone), overlaps_.end());
  if (closing_ || others.empty()) return;
  Ref<Collider> self(slot.collider);
  for (const Ref<Collider>& other : others) notify(TriggerPhase::Exit, other, self);
}

// Calls the trigger hook on every live, enabled component of self's object.
void PhysicsWorld::notify(TriggerPhase phase, const Ref<Collider>& self, const Ref<Collider>& other, uint32_t lo,
                          uint32_t hi) {
  Collider* s = self.get();
  if (!s || !other || (phase != TriggerPhase::Exit && !overlapping(lo, hi))) return;
  Object& object = s->object();
  if (object.destroyPending() || !object.activeInHierarchy()) return;
  // Copied first: a handler may add or remove components of this object.
  size_t depth = static_cast<size_t>(notifyDepth_);
  if (recipients_.size() <= depth) recipients_.resize(depth + 1);
  recipients_[depth].clear();
  for (auto& c : object.components()) recipients_[depth].emplace_back(c.get());
  ++notifyDepth_;
  for (size_t i = 0; i < recipients_[depth].size(); ++i) {
    // A handler may have ended this overlap already (deactivation sends its exit).
    if (phase != TriggerPhase::Exit && !overlapping(lo, hi)) break;
    Component* c = recipients_[depth][i].get();
    Collider* o = other.get();
    if (!c || !o || !c->isActiveAndEnabled()) continue;
    switch (phase) {
      case TriggerPhase::Enter: c->onTriggerEnter(*o); break;
      case TriggerPhase::Stay: c->onTriggerStay(*o); break;
      case TriggerPhase::Exit: c->onTriggerExit(*o); break;
    }
  }
  --notifyDepth_;
}

}  // namespace tf
