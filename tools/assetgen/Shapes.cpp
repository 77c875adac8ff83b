/*
 * Measures how far a point lies from the edges of simple shapes, and supplies the corner and
 * rotation helpers used to build them. The functions keep no state, so results can be combined
 * freely by minimum and maximum.
 */
#include "tools/assetgen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace tf::assetgen {

float circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float box(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius) {
  // Measures from a box shrunk by the corner radius; subtracting that radius at the end rounds the
  // corners. Inside, the larger component is the nearest side: with half size (10, 5), no rounding
  // and p 2 right of the centre, q is (-8, -5) and the result -5.
  const Vec2 q = glm::abs(p - centre) - halfSize + Vec2(cornerRadius);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 pa = p - a, ba = b - a;
  const float lengthSquared = glm::dot(ba, ba);
  // Clamping to the segment makes the round ends. When both ends coincide, h stays 0 and the shape
  // is a circle.
  const float h = lengthSquared > 0.0f ? std::clamp(glm::dot(pa, ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h) - radius;
}

float polygon(Vec2 p, const std::vector<Vec2>& points) {
  // Distance to the nearest edge, signed by the crossing-number test.
  float nearest = 1e30f;
  bool inside = false;
  // j starts at the last point, so the closing edge is included.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[j], b = points[i];
    const Vec2 e = b - a, w = p - a;
    const float lengthSquared = glm::dot(e, e);
    const float h = lengthSquared > 0.0f ? std::clamp(glm::dot(w, e) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    nearest = std::min(nearest, glm::length(w - e * h));
    // Counts edges crossed by a ray to the right. A horizontal edge fails the first test, so e.y
    // is not zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

std::vector<Vec2> starCorners(Vec2 centre, float outer, float inner, int points, float turn) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate at even steps, 36 degrees apart for five points. The quarter turn
    // back points the first one up, as y runs down.
    const float angle = turn + float(M_PI) * float(i) / float(points) - float(M_PI) / 2.0f;
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * r);
  }
  return corners;
}

float arc(Vec2 p, Vec2 centre, float radius, float thickness, float fromAngle, float toAngle) {
  const Vec2 d = p - centre;
  float angle = std::atan2(d.y, d.x);
  // Measure the angle from the arc's start, in [0, 2π).
  float offset = std::fmod(angle - fromAngle, 2.0f * float(M_PI));
  // fmod keeps the sign of its first argument, so a negative offset needs a full turn added.
  if (offset < 0.0f) offset += 2.0f * float(M_PI);
  // toAngle must not be below fromAngle: a negative span matches no offset and leaves only the end
  // caps.
  const float span = toAngle - fromAngle;
  if (offset <= span) return std::fabs(glm::length(d) - radius) - thickness * 0.5f;
  // Outside the span: distance to the nearer round end cap.
  const Vec2 start = centre + Vec2(std::cos(fromAngle), std::sin(fromAngle)) * radius;
  const Vec2 end = centre + Vec2(std::cos(toAngle), std::sin(toAngle)) * radius;
  return std::min(glm::length(p - start), glm::length(p - end)) - thickness * 0.5f;
}

float ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
  // Scaled-circle distance: exact on the axes, close enough elsewhere for
  // one-pixel anti-aliasing of soft cartoon shapes.
  const Vec2 q = (p - centre) / radii;
  const float k = glm::length(q);
  return (k - 1.0f) * std::min(radii.x, radii.y);
}

float unite(std::initializer_list<float> distances) {
  // An empty list therefore counts as far outside.
  float d = 1e30f;
  for (float v : distances) d = std::min(d, v);
  return d;
}

Vec2 rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace tf::assetgen
