/*
 * Maps up to 32 layer names to indices and keeps a symmetric collision matrix with one 32-bit row
 * per layer. An empty name marks a free index, so lookups refuse empty names. Matrix edits raise
 * version_, which lets a holder of derived masks notice they are stale.
 */
#include "platform/physics/PhysicsLayers.h"

namespace tf {

namespace {
bool validLayer(int i) { return i >= 0 && i < PhysicsLayers::kMaxLayers; }
}  // namespace

PhysicsLayers::PhysicsLayers() {
  // All pairs collide at first, including layers not yet declared.
  matrix_.fill(kAllLayers);
  names_[0] = "Default";
  names_[1] = "Motorcycle";
  names_[2] = "Ragdoll";
}

std::optional<int> PhysicsLayers::declare(const std::string& name) {
  if (name.empty()) return std::nullopt;
  // Declaring a name twice returns its first index instead of using up another.
  if (auto existing = indexOf(name)) return existing;
  for (int i = 0; i < kMaxLayers; ++i)
    if (names_[i].empty()) {
      names_[i] = name;
      return i;
    }
  return std::nullopt;
}

std::optional<int> PhysicsLayers::indexOf(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  for (int i = 0; i < kMaxLayers; ++i)
    if (names_[i] == name) return i;
  return std::nullopt;
}

std::string PhysicsLayers::nameOf(int index) const { return validLayer(index) ? names_[index] : std::string(); }

uint32_t PhysicsLayers::mask(const std::vector<std::string>& names, std::string* unknown) const {
  uint32_t m = 0;
  for (const auto& n : names) {
    if (auto i = indexOf(n)) {
      // "Default" and "Ragdoll" give bits 0 and 2, a mask of 5.
      m |= 1u << *i;
    } else if (unknown && unknown->empty()) {
      *unknown = n;
    }
  }
  return m;
}

void PhysicsLayers::setCollision(int a, int b, bool collide) {
  if (!validLayer(a) || !validLayer(b)) return;
  // Rises even when the pair already had the requested value.
  ++version_;
  if (collide) {
    // Both rows change so the order of a and b does not matter: for 1 and 2, row 1 gains bit 2 and
    // row 2 gains bit 1.
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
}

bool PhysicsLayers::collides(int a, int b) const {
  if (!validLayer(a) || !validLayer(b)) return false;
  return (matrix_[a] >> b) & 1u;
}

uint32_t PhysicsLayers::collisionMask(int layer) const { return validLayer(layer) ? matrix_[layer] : 0; }

}  // namespace tf
