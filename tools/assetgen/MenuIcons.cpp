/*
 * Draws the round 128 x 128 menu buttons, each a glossy coloured disc with a symbol on it. A
 * symbol is a function of a sample point and a centre that returns a signed distance, negative
 * inside the shape, built by joining, cutting and clipping simpler distances. menuIcon looks up
 * colour and symbol by the icon's number, then gives the canvas two functions to sample, the disc
 * first and the symbol over it. Coordinates are pixels with y pointing down, so a negative y
 * offset lies above the centre.
 */
#include <cmath>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

constexpr float kPi = float(M_PI);
const Vec2 kCentre(64.0f, 62.0f);  // a little high, as the other round buttons: the shadow takes the bottom

// Distance to a shape drawn in a frame turned by `turn` radians about `centre`.
template <class Shape>
float turned(Vec2 p, Vec2 centre, float turn, Shape&& shape) {
  // The shape stays put and the sample point is turned the other way about the centre, which gives
  // the same distance because a rotation keeps lengths.
  return shape(centre + rotate(p - centre, -turn));
}

float gear(Vec2 p, Vec2 c) {
  float d = circle(p, c, 21.0f);
  // Teeth sit 45 degrees apart. Each spans 18 to 32 from the centre, so its foot is buried in the
  // disc of radius 21 and no seam shows.
  for (int tooth = 0; tooth < 8; ++tooth)
    d = unite(d, turned(p, c, float(tooth) * kPi / 4.0f,
                        [&](Vec2 q) { return box(q, c + Vec2(0.0f, -25.0f), Vec2(6.5f, 7.0f), 2.0f); }));
  return subtract(d, circle(p, c, 8.0f));
}

float gift(Vec2 p, Vec2 c) {
  const float body = box(p, c + Vec2(0.0f, 12.0f), Vec2(22.0f, 16.0f), 3.0f);
  const float lid = box(p, c + Vec2(0.0f, -8.0f), Vec2(27.0f, 7.0f), 3.0f);
  // The bow is joined after the ribbon gap is cut. Its loops come within 1 of the middle line
  // while the gap reaches 3.5 to each side, so cutting last would nick them.
  const float bow = unite(circle(p, c + Vec2(-9.0f, -22.0f), 8.0f), circle(p, c + Vec2(9.0f, -22.0f), 8.0f));
  // The ribbon shows as a gap down the middle of lid and box.
  return unite(subtract(unite(body, lid), box(p, c + Vec2(0.0f, 4.0f), Vec2(3.5f, 26.0f))), bow);
}

float trophy(Vec2 p, Vec2 c) {
  // A bowl: the lower half of a disc, its rim flat across the top.
  const float cup = intersect(circle(p, c + Vec2(0.0f, -22.0f), 24.0f), (c.y - 24.0f) - p.y);
  const float handles = unite(arc(p, c + Vec2(-22.0f, -14.0f), 9.0f, 5.0f, kPi * 0.5f, kPi * 1.5f),
                              arc(p, c + Vec2(22.0f, -14.0f), 9.0f, 5.0f, -kPi * 0.5f, kPi * 0.5f));
  // Cup, stem and base overlap by one pixel: below the centre the cup ends at 2, the stem spans 1
  // to 19 and the base starts at 18.
  const float stem = box(p, c + Vec2(0.0f, 10.0f), Vec2(5.0f, 9.0f));
  const float base = box(p, c + Vec2(0.0f, 24.0f), Vec2(17.0f, 6.0f), 2.0f);
  return unite({cup, handles, stem, base});
}

float cart(Vec2 p, Vec2 c) {
  const float basket = grow(polygon(p, {c + Vec2(-22.0f, -16.0f), c + Vec2(28.0f, -16.0f), c + Vec2(20.0f, 8.0f),
                                        c + Vec2(-15.0f, 8.0f)}),
                            2.0f);
  const float handle = capsule(p, c + Vec2(-22.0f, -16.0f), c + Vec2(-32.0f, -24.0f), 4.0f);
  const float wheels = unite(circle(p, c + Vec2(-11.0f, 22.0f), 6.5f), circle(p, c + Vec2(16.0f, 22.0f), 6.5f));
  return unite({basket, handle, wheels});
}

float person(Vec2 p, Vec2 c) {
  const float head = circle(p, c + Vec2(0.0f, -14.0f), 14.0f);
  // Clipping at the ellipse's own middle keeps its upper half, 4 to 26 below the centre. The head
  // ends at 0, which leaves a gap of 4 between them.
  const float shoulders = intersect(ellipse(p, c + Vec2(0.0f, 26.0f), Vec2(27.0f, 22.0f)), p.y - (c.y + 26.0f));
  return unite(head, shoulders);
}

float cross(Vec2 p, Vec2 c) {
  return unite(capsule(p, c + Vec2(-17.0f, -17.0f), c + Vec2(17.0f, 17.0f), 7.0f),
               capsule(p, c + Vec2(-17.0f, 17.0f), c + Vec2(17.0f, -17.0f), 7.0f));
}

float plus(Vec2 p, Vec2 c) {
  return unite(box(p, c, Vec2(24.0f, 7.0f), 3.0f), box(p, c, Vec2(7.0f, 24.0f), 3.0f));
}

float minus(Vec2 p, Vec2 c) { return box(p, c, Vec2(24.0f, 7.0f), 3.0f); }

float calendar(Vec2 p, Vec2 c) {
  float page = box(p, c + Vec2(0.0f, 4.0f), Vec2(27.0f, 25.0f), 5.0f);
  // Six days as holes under the binding.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      page = subtract(page, box(p, c + Vec2(-15.0f + 15.0f * float(col), 4.0f + 13.0f * float(row)), Vec2(4.5f, 4.0f), 1.0f));
  // This slot is as wide as the page, so it parts the header strip from the days. The rings are
  // joined after it and stay whole.
  page = subtract(page, box(p, c + Vec2(0.0f, -13.0f), Vec2(27.0f, 2.0f)));
  const float rings = unite(capsule(p, c + Vec2(-13.0f, -28.0f), c + Vec2(-13.0f, -18.0f), 4.0f),
                            capsule(p, c + Vec2(13.0f, -28.0f), c + Vec2(13.0f, -18.0f), 4.0f));
  return unite(page, rings);
}

float speaker(Vec2 p, Vec2 c) {
  const float cone = grow(polygon(p, {c + Vec2(-26.0f, -9.0f), c + Vec2(-14.0f, -9.0f), c + Vec2(0.0f, -22.0f),
                                      c + Vec2(0.0f, 22.0f), c + Vec2(-14.0f, 9.0f), c + Vec2(-26.0f, 9.0f)}),
                          2.0f);
  const float waves = unite(arc(p, c + Vec2(2.0f, 0.0f), 12.0f, 5.0f, -kPi * 0.3f, kPi * 0.3f),
                            arc(p, c + Vec2(2.0f, 0.0f), 24.0f, 5.0f, -kPi * 0.3f, kPi * 0.3f));
  return unite(cone, waves);
}

float power(Vec2 p, Vec2 c) {
  // With y down, 1.5 pi points straight up. The arc runs from about -59 to 239 degrees, which
  // leaves a gap of about 61 degrees at the top for the bar.
  const float ring = arc(p, c + Vec2(0.0f, 3.0f), 22.0f, 8.0f, -kPi * 0.33f, kPi * 1.33f);
  return unite(ring, capsule(p, c + Vec2(0.0f, -26.0f), c + Vec2(0.0f, -2.0f), 5.0f));
}

float shield(Vec2 p, Vec2 c) {
  const float outline = grow(polygon(p, {c + Vec2(0.0f, -28.0f), c + Vec2(24.0f, -19.0f), c + Vec2(21.0f, 8.0f),
                                         c + Vec2(0.0f, 29.0f), c + Vec2(-21.0f, 8.0f), c + Vec2(-24.0f, -19.0f)}),
                             2.0f);
  return subtract(outline, checkMark(p, c + Vec2(0.0f, 1.0f), 30.0f));
}

float apps(Vec2 p, Vec2 c) {
  float d = 1e9f;
  for (float x : {-12.0f, 12.0f})
    for (float y : {-12.0f, 12.0f}) d = unite(d, box(p, c + Vec2(x, y), Vec2(9.0f, 9.0f), 3.0f));
  return d;
}

float shirt(Vec2 p, Vec2 c) {
  const float body = grow(polygon(p, {c + Vec2(-10.0f, -24.0f), c + Vec2(10.0f, -24.0f), c + Vec2(30.0f, -12.0f),
                                      c + Vec2(23.0f, 0.0f), c + Vec2(15.0f, -5.0f), c + Vec2(15.0f, 26.0f),
                                      c + Vec2(-15.0f, 26.0f), c + Vec2(-15.0f, -5.0f), c + Vec2(-23.0f, 0.0f),
                                      c + Vec2(-30.0f, -12.0f)}),
                          2.0f);
  return subtract(body, circle(p, c + Vec2(0.0f, -26.0f), 7.0f));
}

float video(Vec2 p, Vec2 c) {
  const float screen = box(p, c, Vec2(28.0f, 21.0f), 6.0f);
  // The triangle runs from -7 to 12, not evenly about 0, so that its centre of mass, at about
  // -0.7, sits near the middle of the screen.
  return subtract(screen, grow(polygon(p, {c + Vec2(-7.0f, -11.0f), c + Vec2(12.0f, 0.0f), c + Vec2(-7.0f, 11.0f)}), 1.5f));
}

float share(Vec2 p, Vec2 c) {
  const Vec2 a = c + Vec2(17.0f, -17.0f), b = c + Vec2(-17.0f, 0.0f), d = c + Vec2(17.0f, 17.0f);
  return unite({circle(p, a, 9.0f), circle(p, b, 9.0f), circle(p, d, 9.0f), capsule(p, a, b, 3.0f),
                capsule(p, b, d, 3.0f)});
}

}  // namespace

Image menuIcon(MenuIcon icon) {
  struct Look {
    uint32_t colour;
    float (*glyph)(Vec2, Vec2);
  };
  // In the order of MenuIcon.
  static const Look kLooks[] = {
      {palette::navy, gear},    {palette::red, gift},     {palette::gold, trophy},  {palette::green, cart},
      {palette::blue, person},  {palette::red, cross},    {palette::green, plus},   {palette::orange, minus},
      {palette::orange, calendar}, {palette::blue, speaker}, {palette::red, power},  {palette::green, shield},
      {palette::purple, apps},  {palette::purple, shirt}, {palette::red, video},    {palette::cyan, share},
  };
  // The enum's value is the index, with no range check, so a new or moved MenuIcon needs its row
  // added or moved to the same place in the table.
  const Look& look = kLooks[int(icon)];
  Image image(128, 128);
  Canvas canvas(image);
  drawGlossy(
      canvas, [](Vec2 p) { return circle(p, kCentre, 50.0f); }, hex(look.colour));
  drawGlyph(canvas, [&look](Vec2 p) { return look.glyph(p, kCentre); });
  return image;
}

}  // namespace tf::assetgen
