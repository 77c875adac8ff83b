/*
 * Builds each mesh by filling a Builder with vertices and indices, then taking the result from
 * done(). Flat faces come from quad and disc, curved ones from grid, which bends a sheet of
 * vertices by a surface function; lathe feeds grid a profile turned around the Y axis. Faces that
 * meet at a hard edge have vertices of their own, because a vertex holds one normal. Triangles
 * wind counter-clockwise seen from outside.
 */
#include "platform/render/Primitives.h"

#include <cmath>
#include <functional>

namespace tf {

namespace {

constexpr float kPi = 3.14159265358979f;

class Builder {
 public:
  Builder() : mesh_(std::make_shared<Mesh>()) {}
  // Returns the new vertex's index for use in triangle. The normal may have any length but zero,
  // which cannot be normalized.
  uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
    mesh_->vertices.push_back({p, glm::normalize(n), uv});
    return static_cast<uint32_t>(mesh_->vertices.size() - 1);
  }
  void triangle(uint32_t a, uint32_t b, uint32_t c) { mesh_->indices.insert(mesh_->indices.end(), {a, b, c}); }
  // Corners counter-clockwise seen from the side the normal points to.
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    uint32_t i = vertex(a, n, {0, 0}), j = vertex(b, n, {1, 0}), k = vertex(c, n, {1, 1}), l = vertex(d, n, {0, 1});
    triangle(i, j, k);
    triangle(i, k, l);
  }
  // A (rows+1) x (cols+1) vertex grid from a surface function of (u, v) in 0..1,
  // returning position and normal; triangles wind so the normal faces out.
  void grid(int rows, int cols, const std::function<void(float u, float v, Vec3& p, Vec3& n)>& surface) {
    // Indices count from here because the mesh may already hold other parts, as when the capsule
    // joins three grids.
    auto base = static_cast<uint32_t>(mesh_->vertices.size());
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= cols; ++c) {
        // Both counts must be at least 1, or this divides zero by zero. On a closed surface the
        // last column repeats the first one's positions but with u = 1; sharing vertices would run
        // the texture backwards across the last strip.
        float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
        Vec3 p, n;
        surface(u, v, p, n);
        vertex(p, n, {u, v});
      }
    // Vertices lie row by row: with cols = 2 a row holds 3, so at(1, 2) is base + 5.
    auto at = [&](int r, int c) { return base + static_cast<uint32_t>(r * (cols + 1) + c); };
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        triangle(at(r, c), at(r + 1, c), at(r + 1, c + 1));
        triangle(at(r, c), at(r + 1, c + 1), at(r, c + 1));
      }
  }
  // A flat disc at height y facing up (+1) or down (-1).
  void disc(float y, float radius, int segments, float facing) {
    Vec3 n(0, facing, 0);
    uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
    auto first = static_cast<uint32_t>(mesh_->vertices.size());
    // The rim's last vertex repeats the first position, so s + 1 below needs no wrapping. With 24
    // segments the disc adds 26 vertices and 24 triangles.
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * s / segments;
      vertex({radius * std::sin(a), y, radius * std::cos(a)}, n,
             {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int s = 0; s < segments; ++s) {
      uint32_t a = first + s, b = first + s + 1;
      if (facing > 0)
        triangle(centre, a, b);
      else
        triangle(centre, b, a);
    }
  }
  // Call this last: the mesh is shared, not copied, so anything added later would change the
  // returned mesh after its finish().
  std::shared_ptr<Mesh> done() {
    mesh_->finish();
    return mesh_;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
};

// Rings from the top (v = 0) to the bottom (v = 1); the sphere, capsule and
// cylinder sides share it. profile(v) gives (radius, y, normal's y part).
void lathe(Builder& b, int rows, int segments, const std::function<Vec3(float v)>& profile) {
  b.grid(rows, segments, [&](float u, float v, Vec3& p, Vec3& n) {
    Vec3 ring = profile(v);  // x: radius, y: height, z: normal y
    float a = 2 * kPi * u;
    Vec3 around(std::sin(a), 0, std::cos(a));
    p = around * ring.x + Vec3(0, ring.y, 0);
    float ny = ring.z;
    // The outward part follows from the normal's unit length: ny = 0.6 leaves 0.8. The max keeps a
    // rounding error from reaching the square root as a negative number.
    float nr = std::sqrt(std::max(0.f, 1 - ny * ny));
    n = around * nr + Vec3(0, ny, 0);
  });
}

}  // namespace

std::shared_ptr<Mesh> makeBox() {
  Builder b;
  const float h = 0.5f;
  b.quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
  b.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
  b.quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
  b.quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
  b.quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
  b.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  return b.done();
}

std::shared_ptr<Mesh> makeSphere(int rings, int segments) {
  Builder b;
  lathe(b, rings, segments, [](float v) {
    // The angle from +Y: v = 0.5 gives the equator, with radius 0.5, height 0 and a level normal.
    float polar = kPi * v;
    return Vec3(0.5f * std::sin(polar), 0.5f * std::cos(polar), std::cos(polar));
  });
  return b.done();
}

std::shared_ptr<Mesh> makeCapsule(int rings, int segments) {
  Builder b;
  // Top cap, straight side, bottom cap: radius 0.5, cap centres at y = +-0.5.
  lathe(b, rings, segments, [](float v) {
    float polar = 0.5f * kPi * v;
    return Vec3(0.5f * std::sin(polar), 0.5f + 0.5f * std::cos(polar), std::cos(polar));
  });
  // The side starts and ends where the caps do, at y = 0.5 and -0.5, with the same level normals,
  // so shading runs on smoothly over the joins.
  lathe(b, 1, segments, [](float v) { return Vec3(0.5f, 0.5f - v, 0); });
  lathe(b, rings, segments, [](float v) {
    float polar = 0.5f * kPi * (1 + v);
    return Vec3(0.5f * std::sin(polar), -0.5f + 0.5f * std::cos(polar), std::cos(polar));
  });
  return b.done();
}

std::shared_ptr<Mesh> makeCylinder(int segments) {
  Builder b;
  // One row is enough, as the side is straight from y = 1 to y = -1.
  lathe(b, 1, segments, [](float v) { return Vec3(0.5f, 1 - 2 * v, 0); });
  b.disc(1, 0.5f, segments, 1);
  b.disc(-1, 0.5f, segments, -1);
  return b.done();
}

std::shared_ptr<Mesh> makeTorus(int rings, int segments) {
  Builder b;
  const float major = 0.5f, minor = 0.25f;
  // The tube's segments are the rows and the rings are the columns, because u runs around the
  // centre line: 12 rows and 24 columns by default.
  b.grid(segments, rings, [&](float u, float v, Vec3& p, Vec3& n) {
    float a = 2 * kPi * u;   // around the centre line
    // The minus sign makes rows go downwards on the outer side, as in lathe; a positive angle
    // would turn the triangles inwards.
    float t = -2 * kPi * v;  // around the tube, winding outwards
    Vec3 around(std::sin(a), 0, std::cos(a));
    n = around * std::cos(t) + Vec3(0, std::sin(t), 0);
    // The tube reaches from 0.25 to 0.75 from the Y axis.
    p = around * major + n * minor;
  });
  return b.done();
}

std::shared_ptr<Mesh> makeWedge() {
  Builder b;
  const float h = 0.5f;
  Vec3 slope = glm::normalize(Vec3(0, 1, 1));
  b.quad({-h, -h, h}, {h, -h, h}, {h, h, -h}, {-h, h, -h}, slope);
  b.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
  b.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  // The two triangular sides.
  uint32_t a = b.vertex({h, -h, h}, {1, 0, 0}, {0, 0}), c = b.vertex({h, -h, -h}, {1, 0, 0}, {1, 0}),
           d = b.vertex({h, h, -h}, {1, 0, 0}, {1, 1});
  b.triangle(a, c, d);
  a = b.vertex({-h, -h, -h}, {-1, 0, 0}, {0, 0});
  c = b.vertex({-h, -h, h}, {-1, 0, 0}, {1, 0});
  d = b.vertex({-h, h, -h}, {-1, 0, 0}, {0, 1});
  b.triangle(a, c, d);
  return b.done();
}

std::shared_ptr<Mesh> makePlane(int divisions) {
  Builder b;
  b.grid(divisions, divisions, [](float u, float v, Vec3& p, Vec3& n) {
    // With 10 divisions each cell is 1 m wide, and the texture stretches once over the whole
    // plane.
    p = Vec3(-5 + 10 * u, 0, -5 + 10 * v);
    n = Vec3(0, 1, 0);
  });
  return b.done();
}

std::shared_ptr<Mesh> makeQuad() {
  Builder b;
  const float h = 0.5f;
  b.quad({-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, {0, 0, 1});
  return b.done();
}

// These are the names makePrimitive accepts, so a new shape must be added to both. The list is
// built once and the reference stays valid.
const std::vector<std::string>& primitiveNames() {
  static const std::vector<std::string> names{"Box",   "Sphere", "Capsule", "Cylinder",
                                              "Torus", "Wedge",  "Plane",   "Quad"};
  return names;
}

// Matches case exactly ("box" gives null) and builds a new mesh on each call, at the default
// detail.
std::shared_ptr<Mesh> makePrimitive(const std::string& name) {
  if (name == "Box") return makeBox();
  if (name == "Sphere") return makeSphere();
  if (name == "Capsule") return makeCapsule();
  if (name == "Cylinder") return makeCylinder();
  if (name == "Torus") return makeTorus();
  if (name == "Wedge") return makeWedge();
  if (name == "Plane") return makePlane();
  if (name == "Quad") return makeQuad();
  return nullptr;
}

}  // namespace tf
