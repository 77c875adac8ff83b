#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Mesh.h"

namespace tf {

// The shape its object's MeshRenderer draws: a shared mesh asset (a primitive
// name such as "Box" or a model path such as "models/bike.gltf"), or a track
// profile of its own extruded along Z when profile has points.
class MeshFilter : public Component {
 public:
  TF_COMPONENT(MeshFilter);
  Asset<Mesh> mesh;
  std::vector<Vec2> profile;  // X-Y points of the riding surface, metres
  float depth = 4;            // extrusion along Z, metres
  float thickness = 0.5f;     // slab under the surface, metres

  // The mesh to draw now; the extruded profile is rebuilt when its fields changed.
  // Null when there is nothing to draw (a broken profile is logged once).
  const std::shared_ptr<Mesh>& currentMesh();

 private:
  std::shared_ptr<Mesh> built_;
  std::vector<Vec2> builtProfile_;
  float builtDepth_ = 0, builtThickness_ = 0;
  bool reportedBroken_ = false;
};

}  // namespace tf
