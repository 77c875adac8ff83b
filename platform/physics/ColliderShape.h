#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace tf {

// What a collider asks the world to build, in the collider object's local space
// before its scale is applied. Plain data so that collider headers stay free of
// the physics library.
struct ColliderShape {
  enum class Kind { None, Box, Sphere, Capsule, Cylinder, Mesh, ConvexHull };
  Kind kind = Kind::None;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};   // box edge lengths (m)
  float radius = 0.5f;  // sphere, capsule, cylinder (m)
  float height = 2.0f;  // capsule (caps included) and cylinder length along `direction` (m)
  int direction = 1;    // 0 = X, 1 = Y, 2 = Z
  const std::vector<Vec3>* points = nullptr;  // mesh vertices or hull points
  const std::vector<int>* triangles = nullptr;  // mesh: three vertex indices per triangle
};

}  // namespace tf
