/*
 * Builds collision from the drawn mesh when the component wakes: it copies positions and indices
 * and hands them to a collider, logging the error if they are refused.
 */
#include "levelplay/TrackSurface.h"

#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace tf {

void TrackSurface::describe(ClassBuilder<TrackSurface>&) {}

void TrackSurface::awake() {
  MeshFilter* filter = object().getComponent<MeshFilter>();
  if (!filter) {
    log("TrackSurface on " + object().path() + ": no MeshFilter with a profile");
    return;
  }
  const std::shared_ptr<Mesh>& mesh = filter->currentMesh();
  if (!mesh) return;  // the filter has said why
  std::vector<Vec3> vertices;
  vertices.reserve(mesh->vertices.size());
  // Collision needs only the positions; it is these copies that are moved away below, so the drawn
  // mesh keeps its data.
  for (const Vertex& v : mesh->vertices) vertices.push_back(v.position);
  std::vector<int> triangles(mesh->indices.begin(), mesh->indices.end());
  MeshCollider* collider = object().getComponent<MeshCollider>();
  // A collider already on the object is reused.
  if (!collider) collider = object().addComponent<MeshCollider>();
  std::string error;
  if (!collider->setMesh(std::move(vertices), std::move(triangles), &error))
    log("TrackSurface on " + object().path() + ": " + error);
}

}  // namespace tf
