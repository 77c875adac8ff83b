#pragma once

#include <glm/vec2.hpp>
#include <initializer_list>
#include <vector>

namespace tf::assetgen {

using Vec2 = glm::vec2;

// Signed distances in pixels from `p` to a shape's edge: negative inside.
// Distances combine, so a sprite is built from a handful of primitives.
float circle(Vec2 p, Vec2 centre, float radius);
float box(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius = 0.0f);
// A stroke of width 2 * `radius` from `a` to `b` with round ends.
float capsule(Vec2 p, Vec2 a, Vec2 b, float radius);
// Any simple polygon, convex or not.
float polygon(Vec2 p, const std::vector<Vec2>& points);
// Corners of a star with `points` tips between `outer` and `inner` radius, for
// `polygon`; the first tip points up when `turn` is 0 (radians, clockwise on
// screen).
std::vector<Vec2> starCorners(Vec2 centre, float outer, float inner, int points, float turn = 0.0f);
// A ring of the given thickness around radius, kept between two angles
// (radians, 0 pointing right, growing clockwise on screen since y runs down).
float arc(Vec2 p, Vec2 centre, float radius, float thickness, float fromAngle, float toAngle);
float ellipse(Vec2 p, Vec2 centre, Vec2 radii);

inline float unite(float a, float b) { return a < b ? a : b; }
inline float intersect(float a, float b) { return a > b ? a : b; }
inline float subtract(float from, float cut) { return intersect(from, -cut); }
inline float grow(float d, float by) { return d - by; }
float unite(std::initializer_list<float> distances);

Vec2 rotate(Vec2 v, float radians);

}  // namespace tf::assetgen
