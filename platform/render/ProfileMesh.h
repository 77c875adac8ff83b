#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace tf {

// A track piece: the riding surface drawn as a line of points in the X-Y plane,
// extruded along Z over depth metres (centred on z = 0), as a slab thickness
// metres deep under the surface so it reads as solid from the side. Texture
// coordinates run in metres (u along the surface, v across it).
// Throws std::invalid_argument for fewer than two distinct points or a depth or
// thickness that is not positive.
std::shared_ptr<Mesh> extrudeProfile(const std::vector<Vec2>& points, float depth, float thickness = 0.5f);

}  // namespace tf
