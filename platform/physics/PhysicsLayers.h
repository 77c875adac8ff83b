#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tf {

// Named physics layers and the world's layer collision matrix; one per runtime.
// "Default" is 0, "Motorcycle" 1 and "Ragdoll" 2; content and code declare the rest.
// Changes take effect at the next physics step of every scene.
class PhysicsLayers {
 public:
  static constexpr int kMaxLayers = 32;
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  PhysicsLayers();

  // Index of an existing name, or the next free index for a new one; empty when all
  // 32 are taken or the name is empty.
  std::optional<int> declare(const std::string& name);
  std::optional<int> indexOf(const std::string& name) const;
  // Empty for an index that names no layer.
  std::string nameOf(int index) const;
  // Bit mask of the named layers; *unknown receives the first name that is not declared.
  uint32_t mask(const std::vector<std::string>& names, std::string* unknown = nullptr) const;

  // Layers outside 0..31 are ignored by the setter and never collide.
  void setCollision(int a, int b, bool collide);
  bool collides(int a, int b) const;
  // Bit b set when `layer` collides with layer b; 0 outside 0..31.
  uint32_t collisionMask(int layer) const;
  // Changes whenever the matrix does.
  uint32_t version() const { return version_; }

 private:
  std::array<std::string, kMaxLayers> names_;
  std::array<uint32_t, kMaxLayers> matrix_;  // bit b of row a: a collides with b
  uint32_t version_ = 1;
};

}  // namespace tf
