/*
 * Stores an indexed triangle mesh and offers it as a collision shape. setMesh, meshError and shape
 * share one check, so a mesh is accepted and built by the same rules. An empty mesh passes the
 * check but yields no shape.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/Describe.h"

namespace tf {

void MeshCollider::describe(ClassBuilder<MeshCollider>& c) {
  c.inherit<Collider>().TF_FIELD(vertices_).TF_FIELD(triangles_);
}

namespace {
std::string checkMesh(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
  if (triangles.size() % 3 != 0)
    return "triangle index count " + std::to_string(triangles.size()) + " is not a multiple of 3";
  for (size_t i = 0; i < triangles.size(); ++i)
    if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size())
      return "triangle index " + std::to_string(triangles[i]) + " at position " + std::to_string(i) +
             " is outside the " + std::to_string(vertices.size()) + " vertices";
  return {};
}
}  // namespace

bool MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> triangles, std::string* error) {
  std::string why = checkMesh(vertices, triangles);
  if (!why.empty()) {
    if (error) *error = why;
    return false;
  }
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  // Announced only after both arrays are replaced, so vertices and indices match when the shape is
  // next read.
  shapeChanged();
  return true;
}

std::string MeshCollider::meshError() const { return checkMesh(vertices_, triangles_); }

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  // Checked on each call, which walks all the indices.
  if (!meshError().empty() || triangles_.empty()) return s;  // Kind::None: nothing to collide with
  s.kind = ColliderShape::Kind::Mesh;
  s.center = center();
  // The shape borrows these arrays without copying them, so it must not outlive the collider or be
  // used across a setMesh.
  s.points = &vertices_;
  s.triangles = &triangles_;
  return s;
}

}  // namespace tf
