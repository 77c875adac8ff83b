#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace tf {

// Meshes made in code, centred on the origin, sized like the usual editor
// primitives: Box 1 m cube; Sphere 1 m across; Capsule and Cylinder 1 m across and
// 2 m tall along Y; Torus 1 m across its centre line with a 0.25 m tube, lying in
// X-Z; Wedge a 1 m ramp rising from +Z to -Z; Plane 10 m square facing +Y; Quad a
// 1 m square in X-Y facing +Z, textured with u along X.
std::shared_ptr<Mesh> makeBox();
std::shared_ptr<Mesh> makeSphere(int rings = 16, int segments = 24);
std::shared_ptr<Mesh> makeCapsule(int rings = 8, int segments = 24);
std::shared_ptr<Mesh> makeCylinder(int segments = 24);
std::shared_ptr<Mesh> makeTorus(int rings = 24, int segments = 12);
std::shared_ptr<Mesh> makeWedge();
std::shared_ptr<Mesh> makePlane(int divisions = 10);
std::shared_ptr<Mesh> makeQuad();

// By name ("Box", "Sphere"...); empty for an unknown name.
std::shared_ptr<Mesh> makePrimitive(const std::string& name);
const std::vector<std::string>& primitiveNames();

}  // namespace tf
