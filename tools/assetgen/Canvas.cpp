/*
 * Turns signed-distance shapes into blended pixels. The fill, soft and stroke calls each choose
 * how a distance becomes coverage and pass that choice to paint, which walks the rectangle tile by
 * tile, skips tiles out of reach and blends the colour over what the image already holds. Later
 * calls therefore land on top of earlier ones. The free functions at the end build a cached shape
 * and a linear paint that can be handed to those calls.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

namespace tf::assetgen {
namespace {

// Distance is negative inside, so coverage falls from 1 at half a pixel inside to 0 at half a
// pixel outside: 0.2 gives 0.3.
float edgeCoverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

template <class ToCoverage, class Colour>
void Canvas::paint(Bounds b, const Shape& shape, float reach, bool band, ToCoverage&& toCoverage, Colour&& colour) {
  // Clipping keeps at() within the image; a rectangle wholly outside ends up with its start past
  // its end, so the loops do nothing.
  if (!wrap_) b = {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width()), std::min(b.y1, height())};
  // Most pixels of a sprite are far from any one shape. One distance at the
  // centre of an 8 x 8 tile tells whether the tile can be touched at all. The
  // factor of 3 leaves room for the few shapes (wavy decals) whose distance
  // grows faster than true distance.
  constexpr int kTile = 8;
  // 0.7072 is just over half the square root of 2, so 8 * 0.7072 is the tile's half diagonal, and
  // tripled it comes to about 17 pixels.
  const float spread = 3.0f * float(kTile) * 0.7072f;
  for (int ty = b.y0; ty < b.y1; ty += kTile) {
    for (int tx = b.x0; tx < b.x1; tx += kTile) {
      const int x1 = std::min(tx + kTile, b.x1), y1 = std::min(ty + kTile, b.y1);
      const float d = shape(Vec2(float(tx + x1) * 0.5f, float(ty + y1) * 0.5f));
      // Only a band may skip deep inside tiles, since a fill covers its interior.
      if (d - spread > reach || (band && d + spread < -reach)) continue;
      for (int y = ty; y < y1; ++y) {
        for (int x = tx; x < x1; ++x) {
          // Shapes see unwrapped coordinates; only the pixel written wraps.
          const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
          const float c = toCoverage(shape(p));
          if (c <= 0.0f) continue;
          Rgba& pixel = wrap_ ? image_.wrapped(x, y) : image_.at(x, y);
          pixel = over(pixel, colour(p), c);
        }
      }
    }
  }
}

void Canvas::fill(const Shape& shape, const Rgba& colour) { fill(shape, colour, whole()); }

void Canvas::fill(const Shape& shape, const Rgba& colour, Bounds bounds) {
  paint(bounds, shape, 0.5f, false, edgeCoverage, [&](Vec2) { return colour; });
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
  this->paint(whole(), shape, 0.5f, false, edgeCoverage, paint);
}

void Canvas::soft(const Shape& shape, const Rgba& colour, float softness) {
  // The floor avoids dividing by zero and leaves a ramp one pixel wide.
  const float s = std::max(softness, 0.5f);
  auto toCoverage = [s](float d) {
    const float t = std::clamp(0.5f - d / (2.0f * s), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
  };
  paint(whole(), shape, s, false, toCoverage, [&](Vec2) { return colour; });
}

void Canvas::stroke(const Shape& shape, float width, const Rgba& colour) {
  const float half = width * 0.5f;
  // For a width of 3, half is 1.5 and coverage ends 2 pixels from the edge, hence the extra 0.5 of
  // reach.
  paint(
      whole(), shape, half + 0.5f, true, [half](float d) { return edgeCoverage(std::fabs(d) - half); },
      [&](Vec2) { return colour; });
}

Shape sampled(const Shape& shape, int width, int height) {
  auto grid = std::make_shared<std::vector<float>>(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) (*grid)[size_t(y) * width + x] = shape(Vec2(float(x) + 0.5f, float(y) + 0.5f));
  // Copies of the returned function share one grid through the shared pointer.
  return [grid, width, height, shape](Vec2 p) {
    const float fx = p.x - 0.5f, fy = p.y - 0.5f;
    // Off the grid the shape is evaluated directly.
    if (fx < 0.0f || fy < 0.0f || fx >= float(width - 1) || fy >= float(height - 1)) return shape(p);
    // The check above leaves x at most width - 2 and y at most height - 2, so the right and lower
    // neighbours exist.
    const int x = int(fx), y = int(fy);
    const float tx = fx - float(x), ty = fy - float(y);
    const float* row = grid->data() + size_t(y) * width + x;
    const float top = row[0] + (row[1] - row[0]) * tx;
    const float bottom = row[width] + (row[width + 1] - row[width]) * tx;
    return top + (bottom - top) * ty;
  };
}

Paint gradient(Vec2 a, const Rgba& from, Vec2 b, const Rgba& to) {
  const Vec2 axis = b - a;
  // When a equals b the floor prevents a division by zero, and the paint is `from` everywhere.
  const float lengthSquared = std::max(glm::dot(axis, axis), 1e-6f);
  return [=](Vec2 p) { return mix(from, to, std::clamp(glm::dot(p - a, axis) / lengthSquared, 0.0f, 1.0f)); };
}

}  // namespace tf::assetgen
