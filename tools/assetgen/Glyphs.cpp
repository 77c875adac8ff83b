/*
 * Builds symbols as distance functions: each takes a sample point and joins or cuts simple shapes
 * into a single distance, which callers wrap in a lambda and paint. Measurements are fractions of
 * the size or thickness passed in, so the proportions hold at any scale. To tilt a shape, the
 * sample point is turned the opposite way and the shape stays upright in its own frame.
 */
#include "tools/assetgen/Glyphs.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace tf::assetgen {

float pedal(Vec2 p, Vec2 centre, float size, float tilt) {
  const Vec2 q = rotate(p - centre, -tilt);
  const Vec2 half(size * 0.34f, size * 0.5f);
  float d = box(q, Vec2(0.0f), half, size * 0.12f);
  for (int rib = -2; rib <= 2; ++rib) {
    // The ribs are cut out, so whatever lies beneath shows through. At size 130 their centres fall
    // at 0, 22.1 and 44.2 pixels either side of the middle, within the half height of 65.
    d = subtract(d, box(q, Vec2(0.0f, float(rib) * size * 0.17f), Vec2(half.x * 0.62f, size * 0.035f), size * 0.03f));
  }
  return d;
}

float curvedArrow(Vec2 p, Vec2 centre, float size, bool clockwise) {
  const float radius = size * 0.42f, thickness = size * 0.16f;
  // The arc spans the upper half: angles from π (left) to 2π (right), with y
  // down so these lie above the centre.
  const float from = float(M_PI) * 1.08f, to = float(M_PI) * 1.92f;
  // Only the upper half of the circle is used, so its centre is moved down to bring the visible
  // arc nearer the middle of the glyph.
  const float body = arc(p, centre + Vec2(0.0f, size * 0.12f), radius, thickness, from, to);
  // The head sits at one end, pointing down and outwards along the arc.
  const float endAngle = clockwise ? to : from;
  const Vec2 c = centre + Vec2(0.0f, size * 0.12f);
  const Vec2 end = c + Vec2(std::cos(endAngle), std::sin(endAngle)) * radius;
  // With y down, a growing angle runs clockwise on screen. The tangent therefore follows the
  // growing angle at `to` and the falling angle at `from`, pointing out of the arc in both cases.
  // At size 150 the head's tip lies 39 pixels beyond the end.
  const Vec2 tangent =
      clockwise ? Vec2(-std::sin(endAngle), std::cos(endAngle)) : Vec2(std::sin(endAngle), -std::cos(endAngle));
  const Vec2 normal(std::cos(endAngle), std::sin(endAngle));
  const float headSize = size * 0.26f;
  const float head =
      polygon(p, {end + tangent * headSize, end + normal * headSize * 0.85f, end - normal * headSize * 0.85f});
  return unite(body, head);
}

float arrow(Vec2 p, Vec2 from, Vec2 to, float thickness) {
  // The two points must differ, since a zero-length vector has no direction to normalise.
  const Vec2 along = glm::normalize(to - from);
  const Vec2 side(-along.y, along.x);
  // The shaft stops where the head begins, so its round end cannot show beyond the tip. A
  // thickness of 16 gives a head 35.2 long.
  const float headLength = thickness * 2.2f;
  const Vec2 headBase = to - along * headLength;
  const float shaft = capsule(p, from, headBase, thickness * 0.5f);
  const float head = polygon(p, {to, headBase + side * thickness * 1.5f, headBase - side * thickness * 1.5f});
  return unite(shaft, grow(head, thickness * 0.1f));
}

float pointingHand(Vec2 p, Vec2 fingertip, float size, float turn) {
  // Built pointing up in its own frame, the fingertip at the origin.
  const Vec2 q = rotate(p - fingertip, -turn);
  const float s = size;
  // The upper end's centre lies one radius below the origin, so the round cap just touches the
  // fingertip position.
  const float finger = capsule(q, Vec2(0.0f, s * 0.08f), Vec2(0.0f, s * 0.45f), s * 0.08f);
  const float palm = box(q, Vec2(s * 0.12f, s * 0.62f), Vec2(s * 0.2f, s * 0.2f), s * 0.09f);
  // A huge distance is neutral in a union, so the first curled finger simply replaces it.
  float curled = 1e9f;
  for (int k = 0; k < 3; ++k) {
    const float x = s * (0.12f + 0.11f * float(k));
    curled = unite(curled, capsule(q, Vec2(x, s * 0.47f), Vec2(x, s * 0.55f), s * 0.065f));
  }
  const float thumb = capsule(q, Vec2(-s * 0.06f, s * 0.62f), Vec2(-s * 0.17f, s * 0.5f), s * 0.07f);
  const float cuff = box(q, Vec2(s * 0.12f, s * 0.9f), Vec2(s * 0.19f, s * 0.08f), s * 0.03f);
  return unite({finger, palm, curled, thumb, cuff});
}

float checkMark(Vec2 p, Vec2 centre, float size) {
  const float r = size * 0.1f;
  const Vec2 a = centre + Vec2(-size * 0.35f, 0.0f), b = centre + Vec2(-size * 0.1f, size * 0.25f),
             c = centre + Vec2(size * 0.38f, -size * 0.3f);
  // Both strokes end at `b` with the same radius, which gives the corner a smooth round joint.
  return unite(capsule(p, a, b, r), capsule(p, b, c, r));
}

float flag(Vec2 p, Vec2 centre, float size) {
  const Vec2 top = centre + Vec2(-size * 0.25f, -size * 0.5f);
  const float pole = capsule(p, top, centre + Vec2(-size * 0.25f, size * 0.5f), size * 0.06f);
  const float cloth = polygon(p, {top + Vec2(size * 0.04f, 0.0f), top + Vec2(size * 0.6f, size * 0.18f),
                                  top + Vec2(size * 0.04f, size * 0.4f)});
  return unite(pole, grow(cloth, size * 0.03f));
}

}  // namespace tf::assetgen
