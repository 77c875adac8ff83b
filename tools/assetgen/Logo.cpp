/*
 * Draws the two-line game logo with turn arrows on either side. Each character becomes a few lines
 * and arcs in letter units, word() lays them out and wraps them in a distance function over pixel
 * positions, and drawGlossy() paints that shape. lineWidth() repeats the same advance rule as
 * word() to centre the text, so a change to spacing, pen or slant handling has to be made in both.
 */
#include <cmath>
#include <string_view>
#include <vector>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

// Letters drawn as strokes of round pen in a box one unit high, y down;
// `width` is the box's width. Arcs are in radians, 0 pointing right.
struct Stroke {
  // Decides which fields count: a line leaves the radius and angles at 0, an arc leaves b at its
  // default.
  bool isArc;
  Vec2 a, b;  // a line from a to b; for an arc, a is the centre
  float radius, from, to;
};
struct Letter {
  float width;
  std::vector<Stroke> strokes;
};

constexpr float kPi = float(M_PI);
Stroke line(Vec2 a, Vec2 b) { return {false, a, b, 0.0f, 0.0f, 0.0f}; }
Stroke curve(Vec2 centre, float radius, float from, float to) { return {true, centre, {}, radius, from, to}; }

// Two straight sides closed by half circles, shared by O and Q. With y pointing down, angles from
// pi to 2 pi trace the upper half. The curves reach from y = -0.1 to 1.1, a tenth past the letter
// box at both ends.
std::vector<Stroke> ring() {
  return {line({0.0f, 0.35f}, {0.0f, 0.65f}), line({0.9f, 0.35f}, {0.9f, 0.65f}),
          curve({0.45f, 0.35f}, 0.45f, kPi, 2.0f * kPi), curve({0.45f, 0.65f}, 0.45f, 0.0f, kPi)};
}

Letter letter(char c) {
  switch (c) {
    case 'T':
      return {0.8f, {line({0.0f, 0.0f}, {0.8f, 0.0f}), line({0.4f, 0.0f}, {0.4f, 1.0f})}};
    case 'O':
      return {0.9f, ring()};
    case 'R':
      return {0.8f,
              {line({0.0f, 0.0f}, {0.0f, 1.0f}), line({0.0f, 0.0f}, {0.5f, 0.0f}),
               curve({0.5f, 0.25f}, 0.25f, -kPi / 2, kPi / 2), line({0.5f, 0.5f}, {0.0f, 0.5f}),
               line({0.4f, 0.5f}, {0.8f, 1.0f})}};
    case 'Q': {
      Letter q{0.9f, ring()};
      // The tail ends outside the 0.9 wide box, into the gap before the next letter, without
      // changing the advance.
      q.strokes.push_back(line({0.6f, 0.75f}, {0.95f, 1.05f}));
      return q;
    }
    case 'U':
      return {
          0.8f,
          {line({0.0f, 0.0f}, {0.0f, 0.6f}), line({0.8f, 0.0f}, {0.8f, 0.6f}), curve({0.4f, 0.6f}, 0.4f, 0.0f, kPi)}};
    case 'E':
      return {0.7f,
              {line({0.0f, 0.0f}, {0.0f, 1.0f}), line({0.0f, 0.0f}, {0.7f, 0.0f}), line({0.0f, 0.5f}, {0.55f, 0.5f}),
               line({0.0f, 1.0f}, {0.7f, 1.0f})}};
    case 'F':
      return {0.7f,
              {line({0.0f, 0.0f}, {0.0f, 1.0f}), line({0.0f, 0.0f}, {0.7f, 0.0f}), line({0.0f, 0.5f}, {0.55f, 0.5f})}};
    case 'L':
      return {0.7f, {line({0.0f, 0.0f}, {0.0f, 1.0f}), line({0.0f, 1.0f}, {0.7f, 1.0f})}};
    case 'I':
      return {0.0f, {line({0.0f, 0.0f}, {0.0f, 1.0f})}};
    case 'P':
      return {0.75f,
              {line({0.0f, 0.0f}, {0.0f, 1.0f}), line({0.0f, 0.0f}, {0.45f, 0.0f}),
               curve({0.45f, 0.28f}, 0.28f, -kPi / 2, kPi / 2), line({0.45f, 0.56f}, {0.0f, 0.56f})}};
    default:
      // An unlisted character draws nothing and has no width, but still advances the line by
      // kSpacing.
      return {0.0f, {}};
  }
}

constexpr float kPen = 0.12f;     // stroke radius, in letter heights
constexpr float kSpacing = 0.4f;  // between letter boxes
constexpr float kSlant = 0.2f;    // italic lean: forward speed

// The distance field of one line of text, `height` pixels tall, its box's
// top-left at `origin`.
Shape word(std::string_view text, Vec2 origin, float height) {
  std::vector<std::pair<float, Letter>> placed;
  float x = 0.0f;
  for (char c : text) {
    placed.push_back({x, letter(c)});
    x += placed.back().second.width + kSpacing;
  }
  // The letters are captured by value because the returned shape is evaluated after this call has
  // ended.
  return [placed, origin, height](Vec2 p) {
    // Undo the slant, then measure in letter units.
    const float y = (p.y - origin.y) / height;
    // The shift is 0 at the baseline (y = 1) and 0.2 letter heights at the top (y = 0), so upright
    // strokes come out leaning right.
    const Vec2 q((p.x - origin.x) / height - (1.0f - y) * kSlant, y);
    float d = 1e9f;
    for (const auto& [offset, l] : placed) {
      for (const Stroke& s : l.strokes) {
        const Vec2 at = q - Vec2(offset, 0.0f);
        // The minimum joins all strokes into one shape. They are measured with zero thickness
        // here, and the pen radius is taken off once below.
        d = std::min(d, s.isArc ? arc(at, s.a, s.radius, 0.0f, s.from, s.to) : capsule(at, s.a, s.b, 0.0f));
      }
    }
    // Back to pixels, negative inside the ink. At a height of 150 the pen radius is 18 pixels.
    return (d - kPen) * height;
  };
}

// Width of the inked line in letter heights: the spacing after the last letter comes off, then a
// pen radius at each end and the lean are added. "FLIP" gives 2.15 + 3 * 0.4 + 0.24 + 0.2 = 3.79,
// or 568.5 pixels at height 150.
float lineWidth(std::string_view text) {
  float width = 0.0f;
  for (char c : text) width += letter(c).width + kSpacing;
  return width - kSpacing + 2.0f * kPen + kSlant;
}

}  // namespace

Image logo() {
  constexpr int kWidth = 1024, kHeight = 512;
  Image image(kWidth, kHeight);
  Canvas canvas(image);
  const Look look{.outline = 12.0f, .shadowOffset = 10.0f, .shadowSoftness = 6.0f, .shadowAlpha = 0.4f, .gloss = 0.45f};
  const Look arrowLook{.outline = 8.0f, .shadowOffset = 8.0f, .shadowSoftness = 5.0f, .shadowAlpha = 0.4f};
  // "TORQUE" across the top, "FLIP" larger beneath, flanked by turn arrows.
  const float topHeight = 124.0f, bottomHeight = 150.0f;
  // The origin is the edge of the letter box, and ink extends one pen radius to its left, hence
  // the added kPen term.
  const Vec2 topOrigin((kWidth - lineWidth("TORQUE") * topHeight) * 0.5f + kPen * topHeight, 80.0f);
  const Vec2 bottomOrigin((kWidth - lineWidth("FLIP") * bottomHeight) * 0.5f + kPen * bottomHeight, 268.0f);
  drawGlossy(canvas, sampled(word("TORQUE", topOrigin, topHeight), kWidth, kHeight), hex(palette::gold), look);
  drawGlossy(canvas, sampled(word("FLIP", bottomOrigin, bottomHeight), kWidth, kHeight), hex(palette::red), look);
  const float arrowsY = bottomOrigin.y + bottomHeight * 0.45f;
  // Half the lower line plus 90 pixels, about 374, which puts the arrow centres near x = 138 and x
  // = 886.
  const float reach = lineWidth("FLIP") * bottomHeight * 0.5f + 90.0f;
  drawGlossy(
      canvas, [=](Vec2 p) { return curvedArrow(p, Vec2(kWidth * 0.5f - reach, arrowsY), 120.0f, false); },
      hex(palette::blue), arrowLook);
  drawGlossy(
      canvas, [=](Vec2 p) { return curvedArrow(p, Vec2(kWidth * 0.5f + reach, arrowsY), 120.0f, true); },
      hex(palette::blue), arrowLook);
  return image;
}

}  // namespace tf::assetgen
