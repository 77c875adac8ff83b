/*
 * Picks the mesh to draw and caches the extruded one, comparing the profile fields with those of
 * the last attempt.
 */
#include "platform/render/MeshFilter.h"

#include <stdexcept>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/render/ProfileMesh.h"

namespace tf {

void MeshFilter::describe(ClassBuilder<MeshFilter>& c) {
  c.TF_FIELD(mesh)
      .TF_FIELD(profile)
      .TF_FIELD(depth)
      .TF_FIELD(thickness);
}

const std::shared_ptr<Mesh>& MeshFilter::currentMesh() {
  // The function returns a reference, so the null pointer needs static storage.
  static const std::shared_ptr<Mesh> none;
  // A profile with points wins over the mesh asset.
  if (profile.empty()) return mesh ? mesh.shared() : none;
  if (built_ && profile == builtProfile_ && depth == builtDepth_ && thickness == builtThickness_) return built_;
  // Failed inputs are remembered too, so a broken profile is not extruded and logged again until a
  // field changes.
  if (reportedBroken_ && profile == builtProfile_ && depth == builtDepth_ && thickness == builtThickness_) return none;
  builtProfile_ = profile;
  builtDepth_ = depth;
  builtThickness_ = thickness;
  try {
    built_ = extrudeProfile(profile, depth, thickness);
    reportedBroken_ = false;
  } catch (const std::invalid_argument& e) {
    built_.reset();
    reportedBroken_ = true;
    log("MeshFilter on " + object().path() + ": " + e.what());
  }
  return built_ ? built_ : none;
}

}  // namespace tf
