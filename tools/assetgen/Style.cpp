/*
 * Paints the sprites' common look from shapes given as signed distances, negative inside. A glossy
 * body is measured first, by sampling the shape at pixel centres, because its gradient and
 * highlight are placed from its top and bottom rows. The layers then go down back to front:
 * shadow, outline, body, gloss. Flat symbols skip the measuring and take two fills.
 */
#include "tools/assetgen/Style.h"

#include <algorithm>

namespace tf::assetgen {
namespace {

// Vertical extent of a shape, from the pixel centres inside it.
std::pair<float, float> verticalExtent(const Canvas& canvas, const Shape& shape) {
  // Tiles whose centre is far outside are skipped, with the same margin the
  // canvas allows for shapes whose distance runs steeper than true distance.
  constexpr int kTile = 8;
  // Three times a tile's half-diagonal, about 17 pixels, so a distance running up to three times
  // too steep still cannot hide an inside pixel in a skipped tile.
  const float spread = 3.0f * float(kTile) * 0.7072f;
  float top = 1e9f, bottom = -1e9f;
  for (int ty = 0; ty < canvas.height(); ty += kTile) {
    for (int tx = 0; tx < canvas.width(); tx += kTile) {
      const int x1 = std::min(tx + kTile, canvas.width()), y1 = std::min(ty + kTile, canvas.height());
      if (shape(Vec2(float(tx + x1) * 0.5f, float(ty + y1) * 0.5f)) > spread) continue;
      for (int y = ty; y < y1; ++y) {
        for (int x = tx; x < x1; ++x) {
          const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
          if (shape(p) < 0.0f) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
          }
        }
      }
    }
  }
  // With no pixel centre inside, top is still 1e9 and bottom -1e9; a finite span goes back
  // instead.
  if (top > bottom) return {0.0f, 1.0f};
  return {top, bottom};
}

}  // namespace

void drawGlossy(Canvas& canvas, const Shape& shape, const Rgba& body, const Look& look) {
  const auto [top, bottom] = verticalExtent(canvas, shape);
  // A shape one row high has top equal to bottom; the minimum of 1 keeps the gloss line below top.
  const float height = std::max(bottom - top, 1.0f);
  const Rgba ink = hex(palette::ink);
  const Rgba edge = mix(shade(body, 0.45f), ink, 0.35f);

  if (look.shadowAlpha > 0.0f) {
    const Vec2 drop(0.0f, look.shadowOffset);
    canvas.soft([&](Vec2 p) { return grow(shape(p - drop), look.outline); }, withAlpha(ink, look.shadowAlpha),
                look.shadowSoftness);
  }
  canvas.fill([&](Vec2 p) { return grow(shape(p), look.outline); }, edge);
  canvas.fill(shape, gradient({0.0f, top}, shade(body, 1.25f), {0.0f, bottom}, shade(body, 0.82f)));
  if (look.gloss > 0.0f) {
    const float inset = std::max(look.outline * 0.6f, 2.0f);
    // For top 20 and bottom 120 the gloss stops at y = 66, fading from full strength to 15% of it.
    const float line = top + height * 0.46f;
    canvas.fill([&](Vec2 p) { return intersect(grow(shape(p), -inset), p.y - line); },
                gradient({0.0f, top}, withAlpha(hex(palette::white), look.gloss), {0.0f, line},
                         withAlpha(hex(palette::white), look.gloss * 0.15f)));
  }
}

void drawGlyph(Canvas& canvas, const Shape& shape, const Rgba& colour, float shadowOffset) {
  const Vec2 drop(0.0f, shadowOffset);
  canvas.fill([&](Vec2 p) { return shape(p - drop); }, withAlpha(hex(palette::ink), 0.35f));
  canvas.fill(shape, colour);
}

}  // namespace tf::assetgen
