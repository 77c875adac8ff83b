/*
 * Turns a line of points into a slab by cleaning the points, finding a normal at each and
 * offsetting the line along those normals for the underside. Four strips follow: surface,
 * underside and two side walls. Each has its own vertices, so the edges between them stay hard.
 */
#include "platform/render/ProfileMesh.h"

#include <cmath>
#include <stdexcept>

namespace tf {

namespace {

// The line without repeated points, so every segment has a direction.
std::vector<Vec2> distinctPoints(const std::vector<Vec2>& points) {
  std::vector<Vec2> out;
  for (auto& p : points) {
    // Checked first, because a distance to NaN compares false and the point would be dropped
    // silently.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw std::invalid_argument("profile point is not a number");
    // Compares with the last point kept, so tiny steps add up until one counts, and the line may
    // return to an earlier place.
    if (out.empty() || glm::distance(out.back(), p) > 1e-5f) out.push_back(p);
  }
  return out;
}

// Outward (up for a line drawn left to right) normals at each point, averaged
// between neighbouring segments so that hills shade smoothly.
std::vector<Vec2> pointNormals(const std::vector<Vec2>& pts) {
  // Needs two points or more, which extrudeProfile checks beforehand; with none, size() - 1 would
  // wrap around.
  std::vector<Vec2> segment(pts.size() - 1);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec2 d = glm::normalize(pts[i + 1] - pts[i]);
    // A quarter turn to the left: direction (1, 0) gives normal (0, 1).
    segment[i] = Vec2(-d.y, d.x);
  }
  std::vector<Vec2> out(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    Vec2 n = i == 0 ? segment.front() : i == pts.size() - 1 ? segment.back() : segment[i - 1] + segment[i];
    // Where the line folds straight back the two normals cancel out, so the following segment's
    // normal is used.
    out[i] = glm::length(n) > 1e-5f ? glm::normalize(n) : segment[std::min(i, segment.size() - 1)];
  }
  return out;
}

}  // namespace

std::shared_ptr<Mesh> extrudeProfile(const std::vector<Vec2>& points, float depth, float thickness) {
  // Written as a negation so that NaN is refused too.
  if (!(depth > 0)) throw std::invalid_argument("profile depth must be positive");
  if (!(thickness > 0)) throw std::invalid_argument("profile thickness must be positive");
  auto pts = distinctPoints(points);
  if (pts.size() < 2) throw std::invalid_argument("a profile needs at least two distinct points");
  auto normals = pointNormals(pts);
  std::vector<float> along(pts.size(), 0.f);
  // Length walked so far, used as u: (0, 0), (3, 4), (3, 10) gives 0, 5, 11.
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::distance(pts[i - 1], pts[i]);

  auto mesh = std::make_shared<Mesh>();
  auto& v = mesh->vertices;
  auto& idx = mesh->indices;
  const float zf = depth / 2, zb = -depth / 2;
  auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) { idx.insert(idx.end(), {a, b, c, a, c, d}); };
  const size_t n = pts.size();

  // Riding surface and underside: one strip each, front edge then back edge per point.
  for (int side = 0; side < 2; ++side) {
    auto base = static_cast<uint32_t>(v.size());
    float facing = side == 0 ? 1.f : -1.f;
    for (size_t i = 0; i < n; ++i) {
      Vec2 p = side == 0 ? pts[i] : pts[i] - normals[i] * thickness;
      Vec3 nn(normals[i] * facing, 0);
      v.push_back({{p, zf}, nn, {along[i], 0}});
      v.push_back({{p, zb}, nn, {along[i], depth}});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
      // Front vertices sit at even offsets and back ones at odd, so the next point's pair is two
      // further on.
      uint32_t f0 = base + 2 * i, b0 = f0 + 1, f1 = f0 + 2, b1 = f0 + 3;
      if (side == 0)
        quad(f0, f1, b1, b0);
      else
        quad(f0, b0, b1, f1);
    }
  }
  // The two side walls at z = +-depth/2, flat shaded.
  for (int side = 0; side < 2; ++side) {
    float z = side == 0 ? zf : zb;
    Vec3 nn(0, 0, side == 0 ? 1.f : -1.f);
    auto base = static_cast<uint32_t>(v.size());
    for (size_t i = 0; i < n; ++i) {
      // The same offset as the underside's, so wall and underside meet exactly.
      Vec2 bottom = pts[i] - normals[i] * thickness;
      v.push_back({{pts[i], z}, nn, {along[i], 0}});
      v.push_back({{bottom, z}, nn, {along[i], thickness}});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
      uint32_t t0 = base + 2 * i, u0 = t0 + 1, t1 = t0 + 2, u1 = t0 + 3;
      if (side == 0)
        quad(u0, u1, t1, t0);
      else
        quad(u0, t0, t1, u1);
    }
  }
  mesh->finish();
  return mesh;
}

}  // namespace tf
