/*
 * Derives a mesh's default submesh and its bounds from the vertex and index lists.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace tf {

void Mesh::finish() {
  if (submeshes.empty()) submeshes.push_back({0, static_cast<uint32_t>(indices.size()), -1});
  if (vertices.empty()) {
    boundsMin = boundsMax = Vec3(0);
    return;
  }
  // Seeded from a vertex, as starting at zero would pull the origin into the bounds.
  boundsMin = boundsMax = vertices.front().position;
  for (auto& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

}  // namespace tf
