#include "tools/assetgen/Sprites.h"

#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

// A raised face over a darker base below it; pressing sinks the face by
// `sink` pixels so the base all but disappears.
void raisedFace(Canvas& canvas, Vec2 centre, Vec2 half, float radius, const Rgba& colour, float lift, bool pressed) {
  const float sink = pressed ? lift * 0.75f : 0.0f;
  const Vec2 base = centre + Vec2(0.0f, lift * 0.5f);
  const Vec2 face = centre - Vec2(0.0f, lift * 0.5f - sink);
  const Rgba ink = hex(palette::ink);
  auto baseShape = [=](Vec2 p) { return box(p, base, half, radius); };
  auto faceShape = [=](Vec2 p) { return box(p, face, half, radius); };
  if (!pressed)
    canvas.soft([=](Vec2 p) { return grow(baseShape(p - Vec2(0.0f, 4.0f)), 5.0f); }, withAlpha(ink, 0.3f), 4.0f);
  canvas.fill([=](Vec2 p) { return grow(unite(baseShape(p), faceShape(p)), 5.0f); },
              mix(shade(colour, 0.4f), ink, 0.4f));
  canvas.fill(baseShape, shade(colour, 0.62f));
  const Rgba body = pressed ? shade(colour, 0.88f) : colour;
  const float top = face.y - half.y, bottom = face.y + half.y;
  canvas.fill(faceShape, gradient({0.0f, top}, shade(body, 1.2f), {0.0f, bottom}, shade(body, 0.9f)));
  const float line = top + (bottom - top) * 0.45f;
  canvas.fill([=](Vec2 p) { return intersect(grow(faceShape(p), -5.0f), p.y - line); },
              gradient({0.0f, top}, withAlpha(hex(palette::white), pressed ? 0.2f : 0.4f), {0.0f, line},
                       withAlpha(hex(palette::white), 0.05f)));
}

}  // namespace

Image panel() {
  // Only concentric rounded boxes and flat fills: every row between the
  // corners is the same, and so is every column, so the panel stretches.
  Image image(256, 256);
  Canvas canvas(image);
  const Vec2 centre(128.0f, 128.0f);
  canvas.fill([=](Vec2 p) { return box(p, centre, Vec2(122.0f), 40.0f); }, hex(palette::ink, 0.95f));
  canvas.fill([=](Vec2 p) { return box(p, centre, Vec2(115.0f), 33.0f); }, hex(0x2A3A6A, 0.94f));
  canvas.stroke([=](Vec2 p) { return box(p, centre, Vec2(108.0f), 26.0f); }, 3.0f, hex(palette::white, 0.14f));
  return image;
}

Image button(bool pressed, uint32_t colour) {
  Image image(256, 128);
  Canvas canvas(image);
  raisedFace(canvas, {128.0f, 62.0f}, {112.0f, 44.0f}, 34.0f, hex(colour), 12.0f, pressed);
  return image;
}

Image card() {
  // Concentric boxes and flat fills only, like the panel, so it stretches too.
  Image image(128, 128);
  Canvas canvas(image);
  const Vec2 centre(64.0f, 64.0f);
  canvas.fill([=](Vec2 p) { return box(p, centre, Vec2(60.0f), 22.0f); }, hex(palette::ink, 0.9f));
  canvas.fill([=](Vec2 p) { return box(p, centre, Vec2(55.0f), 17.0f); }, hex(0xF3F5FB));
  canvas.stroke([=](Vec2 p) { return box(p, centre, Vec2(50.0f), 13.0f); }, 2.0f, hex(0xC9D1E6));
  return image;
}

Image ribbon() {
  // A title banner: a band with folded tails behind each end.
  Image image(512, 128);
  Canvas canvas(image);
  const Rgba red = hex(palette::red), ink = hex(palette::ink);
  for (float side : {-1.0f, 1.0f}) {
    const float x = 256.0f + side * 200.0f;
    const std::vector<Vec2> tail = {{x, 46.0f}, {x + side * 50.0f, 46.0f}, {x + side * 34.0f, 76.0f},
                                    {x + side * 50.0f, 106.0f}, {x, 106.0f}};
    canvas.fill([=](Vec2 p) { return grow(polygon(p, tail), 4.0f); }, mix(shade(red, 0.4f), ink, 0.4f));
    canvas.fill([=](Vec2 p) { return polygon(p, tail); }, shade(red, 0.7f));
  }
  auto band = [](Vec2 p) { return box(p, Vec2(256.0f, 60.0f), Vec2(206.0f, 38.0f), 8.0f); };
  canvas.soft([=](Vec2 p) { return band(p - Vec2(0.0f, 5.0f)); }, withAlpha(ink, 0.3f), 5.0f);
  canvas.fill([=](Vec2 p) { return grow(band(p), 5.0f); }, mix(shade(red, 0.4f), ink, 0.4f));
  canvas.fill(band, gradient({0.0f, 22.0f}, shade(red, 1.2f), {0.0f, 98.0f}, shade(red, 0.85f)));
  canvas.fill([=](Vec2 p) { return intersect(grow(band(p), -5.0f), p.y - 56.0f); },
              gradient({0.0f, 22.0f}, withAlpha(hex(palette::white), 0.35f), {0.0f, 56.0f},
                       withAlpha(hex(palette::white), 0.05f)));
  return image;
}

Image glow() {
  Image image(256, 256);
  Canvas canvas(image);
  const Vec2 centre(128.0f, 128.0f);
  canvas.soft([=](Vec2 p) { return circle(p, centre, 76.0f); }, hex(0xFFE27A, 0.8f), 50.0f);
  canvas.soft([=](Vec2 p) { return circle(p, centre, 44.0f); }, hex(0xFFF4C8), 16.0f);
  return image;
}

Image levelButton() {
  Image image(256, 256);
  Canvas canvas(image);
  raisedFace(canvas, {128.0f, 124.0f}, {100.0f, 96.0f}, 40.0f, hex(palette::blue), 16.0f, false);
  // A faint inset plate where the number goes.
  canvas.fill([](Vec2 p) { return circle(p, Vec2(128.0f, 116.0f), 58.0f); }, hex(palette::ink, 0.12f));
  return image;
}

Image progressBar() {
  // A dark groove in a thick outline, shaded darker at the top as if sunk in.
  Image image(512, 64);
  Canvas canvas(image);
  const Vec2 a(32.0f, 32.0f), b(480.0f, 32.0f);
  canvas.fill([=](Vec2 p) { return capsule(p, a, b, 27.0f); }, hex(palette::ink, 0.95f));
  canvas.fill([=](Vec2 p) { return capsule(p, a, b, 21.0f); },
              gradient({0.0f, 11.0f}, hex(0x0E1322), {0.0f, 53.0f}, hex(0x34426E)));
  canvas.stroke([=](Vec2 p) { return capsule(p, a, b, 19.0f); }, 2.0f, hex(palette::white, 0.1f));
  return image;
}

}  // namespace tf::assetgen
