#pragma once
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace tf {

// A static triangle mesh (track surfaces built from extruded profiles). Under a
// rigid body it collides as the convex hull of its vertices.
class MeshCollider : public Collider {
 public:
  TF_COMPONENT(MeshCollider);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  // Three vertex indices per triangle. Returns false with *error set, and keeps the
  // previous mesh, when an index is out of range or the count is not a multiple of 3.
  bool setMesh(std::vector<Vec3> vertices, std::vector<int> triangles, std::string* error = nullptr);
  // Why the current mesh cannot be built; empty when it can.
  std::string meshError() const;

  ColliderShape shape() const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace tf
