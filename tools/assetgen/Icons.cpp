/*
 * Draws the 128-pixel icons. Each function starts from a blank image, lays down a glossy base
 * shape and then paints any details on top, so the order of calls is the order of layers. Shapes
 * are distance functions of a sample point, given as lambdas. Coordinates are pixels with y
 * pointing down, so negative y offsets move up.
 */
#include <cmath>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

constexpr int kIconSize = 128;
// A disc of radius 50 here leaves 12 pixels free above and 16 below.
const Vec2 kCentre(64.0f, 62.0f);  // a little high: the drop shadow takes the bottom

Image blankIcon() { return Image(kIconSize, kIconSize); }

}  // namespace

Image coinIcon() {
  Image image = blankIcon();
  Canvas canvas(image);
  drawGlossy(
      canvas, [](Vec2 p) { return circle(p, kCentre, 48.0f); }, hex(palette::gold));
  const Rgba engraving = shade(hex(palette::gold), 0.7f);
  canvas.stroke([](Vec2 p) { return circle(p, kCentre, 37.0f); }, 4.0f, engraving);
  // Worked out once and captured by reference, so the two fills share the same corners and need
  // not rebuild them for each sample point.
  const std::vector<Vec2> corners = starCorners(kCentre, 25.0f, 11.0f, 5);
  // An embossed star: a light edge above and left, the dark face on top.
  canvas.fill([&](Vec2 p) { return polygon(p + Vec2(1.5f, 1.5f), corners); }, hex(0xFFF3B0, 0.8f));
  // Adding 1.5 to the sample point above moved that star up and left by 1.5, so this unmoved one
  // covers all but a thin light edge of it.
  canvas.fill([&](Vec2 p) { return polygon(p, corners); }, engraving);
  return image;
}

Image diamondIcon() {
  Image image = blankIcon();
  Canvas canvas(image);
  // The stone is symmetric about x = 64: each left and right pair of x values adds up to 128. A
  // corner that moves needs its partner moved too.
  const Vec2 tl(40.0f, 26.0f), tr(88.0f, 26.0f), gl(14.0f, 50.0f), gr(114.0f, 50.0f), tip(64.0f, 106.0f);
  // These two lie on the line from `gl` to `gr`, so the three upper and three lower facets meet
  // there and together fill the outline without gaps.
  const Vec2 gl2(44.0f, 50.0f), gr2(84.0f, 50.0f);
  const std::vector<Vec2> outline = {tl, tr, gr, tip, gl};
  // Gloss is zero here because the facets supply the light and shade; the other settings keep
  // their defaults.
  drawGlossy(
      canvas, [&](Vec2 p) { return grow(polygon(p, outline), 2.0f); }, hex(palette::cyan), Look{.gloss = 0.0f});
  // Facets: alternate light and shadow so the stone reads as cut.
  canvas.fill([&](Vec2 p) { return polygon(p, {tl, gl2, gl}); }, hex(palette::white, 0.45f));
  // The facets are translucent white or dark layers that tint the cyan base, so a change of base
  // colour carries through to all of them.
  canvas.fill([&](Vec2 p) { return polygon(p, {tl, tr, gr2, gl2}); }, hex(palette::white, 0.25f));
  canvas.fill([&](Vec2 p) { return polygon(p, {tr, gr, gr2}); }, hex(palette::ink, 0.12f));
  canvas.fill([&](Vec2 p) { return polygon(p, {gl, gl2, tip}); }, hex(palette::white, 0.15f));
  canvas.fill([&](Vec2 p) { return polygon(p, {gr2, gr, tip}); }, hex(palette::ink, 0.25f));
  canvas.fill([&](Vec2 p) { return polygon(p, {gl2, gr2, tip}); }, hex(palette::ink, 0.08f));
  // A sparkle on the top left facet.
  canvas.fill([](Vec2 p) { return polygon(p, starCorners(Vec2(38.0f, 38.0f), 9.0f, 2.0f, 4)); },
              hex(palette::white, 0.9f));
  return image;
}

Image lockIcon() {
  Image image = blankIcon();
  Canvas canvas(image);
  const Vec2 hoop(64.0f, 50.0f);
  // With y down, π to 2π is the upper half circle, ending at x = 41 and x = 87 on the hoop's
  // centre line, where the legs start. The legs' radius of 5.5 is half the arc's thickness of 11,
  // so the widths match at the joints.
  auto shackle = [=](Vec2 p) {
    return unite({arc(p, hoop, 23.0f, 11.0f, float(M_PI), 2.0f * float(M_PI)),
                  capsule(p, hoop + Vec2(-23.0f, 0.0f), hoop + Vec2(-23.0f, 18.0f), 5.5f),
                  capsule(p, hoop + Vec2(23.0f, 0.0f), hoop + Vec2(23.0f, 18.0f), 5.5f)});
  };
  // The shackle goes before the body: its legs reach below y = 68 while the body starts at y = 54,
  // so the body hides their ends.
  drawGlossy(canvas, shackle, hex(palette::grey),
             Look{.outline = 5.0f, .shadowOffset = 5.0f, .shadowAlpha = 0.3f, .gloss = 0.3f});
  drawGlossy(
      canvas, [](Vec2 p) { return box(p, Vec2(64.0f, 82.0f), Vec2(38.0f, 28.0f), 10.0f); }, hex(palette::gold));
  canvas.fill(
      [](Vec2 p) {
        // The round part reaches down to y = 84 and the slot starts at y = 79, so they overlap
        // into one keyhole.
        return unite(circle(p, Vec2(64.0f, 77.0f), 7.0f), box(p, Vec2(64.0f, 88.0f), Vec2(3.5f, 9.0f), 2.0f));
      },
      hex(palette::ink, 0.85f));
  return image;
}

Image starIcon() {
  Image image = blankIcon();
  Canvas canvas(image);
  // A five-pointed star with one point up reaches its full radius upwards but only about 0.81 of
  // it downwards, here 50 against 40. The centre at y = 66 makes up for that.
  const std::vector<Vec2> corners = starCorners(Vec2(64.0f, 66.0f), 50.0f, 22.0f, 5);
  // Growing the polygon rounds its tips: a friendlier star.
  drawGlossy(
      canvas, [&](Vec2 p) { return grow(polygon(p, corners), 4.0f); }, hex(palette::gold));
  return image;
}

Image checkpointMarker(bool reached) {
  Image image = blankIcon();
  Canvas canvas(image);
  drawGlossy(
      canvas, [](Vec2 p) { return circle(p, kCentre, 48.0f); }, hex(reached ? palette::green : palette::grey));
  if (reached) {
    drawGlyph(canvas, [](Vec2 p) { return checkMark(p, kCentre, 60.0f); });
  } else {
    drawGlyph(
        canvas, [](Vec2 p) { return flag(p, kCentre + Vec2(4.0f, 0.0f), 56.0f); }, hex(palette::white, 0.75f));
  }
  return image;
}

Image roundButton(RoundIcon icon) {
  Image image = blankIcon();
  Canvas canvas(image);
  // Indexed by the enum's value, so the order has to follow the declaration of RoundIcon. A new
  // icon needs an entry here as well as a case below, or the lookup reads past the end.
  const uint32_t colours[] = {palette::blue, palette::green, palette::blue, palette::orange, palette::green};
  drawGlossy(
      canvas, [](Vec2 p) { return circle(p, kCentre, 50.0f); }, hex(colours[int(icon)]));
  const Vec2 c = kCentre;
  Shape glyph;
  switch (icon) {
    case RoundIcon::Pause:
      glyph = [c](Vec2 p) {
        return unite(box(p, c + Vec2(-13.0f, 0.0f), Vec2(8.0f, 22.0f), 4.0f),
                     box(p, c + Vec2(13.0f, 0.0f), Vec2(8.0f, 22.0f), 4.0f));
      };
      break;
    case RoundIcon::Play:
      glyph = [c](Vec2 p) {
        // The triangle's centre of mass is at x = -0.67 from the disc's centre, so it looks
        // balanced although its tip reaches further out than its back.
        return grow(polygon(p, {c + Vec2(-14.0f, -24.0f), c + Vec2(26.0f, 0.0f), c + Vec2(-14.0f, 24.0f)}), 3.0f);
      };
      break;
    case RoundIcon::Home:
      glyph = [c](Vec2 p) {
        const float roof =
            grow(polygon(p, {c + Vec2(0.0f, -30.0f), c + Vec2(30.0f, -2.0f), c + Vec2(-30.0f, -2.0f)}), 2.0f);
        // The walls start 4 pixels above the centre and the roof ends 2 above it, so they overlap.
        // The door runs from 10 to 30 below the centre, past the walls' foot at 28, so it is open
        // at the bottom.
        const float walls = box(p, c + Vec2(0.0f, 12.0f), Vec2(20.0f, 16.0f), 3.0f);
        return subtract(unite(roof, walls), box(p, c + Vec2(0.0f, 20.0f), Vec2(6.0f, 10.0f), 2.0f));
      };
      break;
    case RoundIcon::Restart:
      glyph = [c](Vec2 p) {
        // Most of a circle, the gap at the top right, the head turning anticlockwise.
        const float from = -float(M_PI) * 0.3f, to = from + float(M_PI) * 1.65f;
        // The ring runs from -54 to 243 degrees, leaving a gap of 63 degrees, about 24 pixels
        // along the radius of 22. The head's 13-pixel tip fits into it.
        const float ring = arc(p, c, 22.0f, 10.0f, from, to);
        const Vec2 end = c + Vec2(std::cos(from), std::sin(from)) * 22.0f;
        // `back` points towards falling angles, which is anticlockwise on screen with y down, so
        // the head leads away from the ring and into the gap.
        const Vec2 back(std::sin(from), -std::cos(from)), out(std::cos(from), std::sin(from));
        const float head = polygon(p, {end + back * 13.0f, end + out * 12.0f, end - out * 12.0f});
        return unite(ring, head);
      };
      break;
    case RoundIcon::Next:
      glyph = [c](Vec2 p) {
        const float triangle =
            grow(polygon(p, {c + Vec2(-20.0f, -22.0f), c + Vec2(12.0f, 0.0f), c + Vec2(-20.0f, 22.0f)}), 3.0f);
        // The grown triangle ends 15 pixels right of the centre and the bar starts at 17, so a
        // narrow gap keeps them apart.
        return unite(triangle, box(p, c + Vec2(22.0f, 0.0f), Vec2(5.0f, 23.0f), 3.0f));
      };
      break;
  }
  drawGlyph(canvas, glyph);
  return image;
}

Image arrowButton(bool right) {
  Image image = blankIcon();
  Canvas canvas(image);
  // The outline spans x = 22 to 106, centred on 64, so mirroring with 128 - x keeps it in the same
  // place: the tip at 106 lands on 22. Because the sample point is mirrored and not the finished
  // picture, shadow and gloss fall the same way on both buttons.
  const std::vector<Vec2> shape = {{22.0f, 50.0f}, {64.0f, 50.0f}, {64.0f, 28.0f}, {106.0f, 62.0f},
                                   {64.0f, 96.0f}, {64.0f, 74.0f}, {22.0f, 74.0f}};
  // Drawn pointing right; the left arrow reads the same shape mirrored.
  drawGlossy(
      canvas, [&, right](Vec2 p) { return grow(polygon(right ? p : Vec2(128.0f - p.x, p.y), shape), 4.0f); },
      hex(palette::gold));
  return image;
}

}  // namespace tf::assetgen
