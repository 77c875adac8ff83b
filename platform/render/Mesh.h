#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace tf {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

// A run of triangles drawn with one material: the renderer's materials[i] for
// submesh i (the last one for any beyond), or the model's own material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  int modelMaterial = -1;  // index into Mesh::modelMaterials, -1 for none
};

// Triangle geometry in metres. Shared as an asset ("Box", "models/bike.gltf") or
// owned by one MeshFilter (an extruded track profile).
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
  std::vector<SubMesh> submeshes;
  std::vector<Material> modelMaterials;  // what a model file says its parts look like
  Vec3 boundsMin{0, 0, 0};
  Vec3 boundsMax{0, 0, 0};

  size_t triangleCount() const { return indices.size() / 3; }
  // Closes the mesh after building: one submesh over everything when none was
  // made, and the bounds.
  void finish();
};

}  // namespace tf
