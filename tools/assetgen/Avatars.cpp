/*
 * Paints one of a fixed set of rider portraits, 256 pixels square, from distance functions that
 * are negative inside a shape. Later fills cover earlier ones, so the order is the layering: disc,
 * shoulders, helmet, decal, peak, dark face rim and then the face. The chosen Rider row supplies
 * the colours and picks the branches. The helmet and face outlines are shared by the drawing
 * steps, which clip against them, so changing either outline moves the details that depend on it.
 * Y grows downwards.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

enum class Visor { Open, Goggles, Tinted };
enum class Mouth { Smile, Grin, Surprised, Smirk };
enum class Decal { Stripe, DoubleStripe, Zigzag, Star, Flames };

// What tells one rider from another at a glance: colours first, then the
// helmet's style and the face.
struct Rider {
  uint32_t background, helmet, trim, skin;
  Visor visor;
  Mouth mouth;
  Decal decal;
  // Has no effect behind goggles, where no eyes are drawn.
  bool wink;
};

// The row number is the avatar's index, so inserting or reordering rows changes which rider an
// index shows.
constexpr Rider kRiders[] = {
    {0x2F8FEA, 0xE8412C, 0xFFFFFF, 0xF2C9A0, Visor::Open, Mouth::Smile, Decal::Stripe, false},
    {0xFF8A1F, 0x2F6FE0, 0xFFC21A, 0xC98E62, Visor::Goggles, Mouth::Grin, Decal::DoubleStripe, false},
    {0x8E4FE0, 0x3DBB3A, 0xFFE040, 0x7A4A2C, Visor::Open, Mouth::Smirk, Decal::Zigzag, true},
    {0x27B5A8, 0xFFC21A, 0x1E2A4F, 0xE0AC7E, Visor::Open, Mouth::Surprised, Decal::Star, false},
    {0xE8412C, 0xB04FD8, 0xFF9A3C, 0xF4D2B4, Visor::Tinted, Mouth::Smile, Decal::Flames, false},
};

constexpr Vec2 kCentre{128.0f, 128.0f};
// Leaves 10 pixels between the disc and the image edge.
constexpr float kDiscRadius = 118.0f;
constexpr Vec2 kHead{128.0f, 118.0f};

float disc(Vec2 p) { return circle(p, kCentre, kDiscRadius); }
float helmetShell(Vec2 p) {
  // The rounded box widens the lower half of the circle into a jaw and reaches y 196, 4 pixels
  // below the circle.
  return unite(circle(p, kHead, 74.0f), box(p, kHead + Vec2(0.0f, 48.0f), Vec2(60.0f, 30.0f), 26.0f));
}
float faceOpening(Vec2 p) { return box(p, kHead + Vec2(0.0f, 14.0f), Vec2(50.0f, 34.0f), 24.0f); }

// Each case only builds a distance function, filled once at the end. The margin of 6 kept around
// the face is one more than the dark rim painted later, so the decal never touches that rim.
void drawDecal(Canvas& canvas, Decal decal, const Rgba& colour) {
  // Decals live on the shell, never over the face.
  auto onShell = [](float d, Vec2 p) { return subtract(intersect(d, helmetShell(p)), grow(faceOpening(p), 6.0f)); };
  Shape shape;
  switch (decal) {
    case Decal::Stripe:
      // A band 18 pixels wide, centred on the head.
      shape = [=](Vec2 p) { return onShell(std::fabs(p.x - kHead.x) - 9.0f, p); };
      break;
    case Decal::DoubleStripe:
      // The second fabs folds the two sides together, giving stripes 12 pixels wide centred 16 to
      // the left and right of the middle.
      shape = [=](Vec2 p) { return onShell(std::fabs(std::fabs(p.x - kHead.x) - 16.0f) - 6.0f, p); };
      break;
    case Decal::Zigzag:
      shape = [=](Vec2 p) {
        // A triangle wave that falls from 10 to 0 and back every 24 pixels. Adding 100 keeps
        // fmod's argument positive, since a negative one would give a negative remainder and break
        // the wave.
        const float zig = 10.0f * std::fabs(std::fmod(p.x / 24.0f + 100.0f, 1.0f) * 2.0f - 1.0f);
        return onShell(std::fabs(p.y - (kHead.y - 44.0f) - zig) - 6.0f, p);
      };
      break;
    case Decal::Star:
      shape = [=](Vec2 p) { return onShell(polygon(p, starCorners(kHead + Vec2(0.0f, -50.0f), 20.0f, 8.0f, 5)), p); };
      break;
    case Decal::Flames:
      shape = [=](Vec2 p) {
        // Tongues licking up from the brow: a wavy edge that rises towards the top.
        const float wave = 10.0f * std::sin((p.x - kHead.x) / 9.0f) + 6.0f * std::sin((p.x - kHead.x) / 4.0f);
        // Negative below the wavy edge, so the colour fills the shell from there down, around the
        // face as well. The edge stays within 16 pixels of y 88.
        return onShell((kHead.y - 30.0f - wave) - p.y, p);
      };
      break;
  }
  canvas.fill(shape, colour);
}

void drawFace(Canvas& canvas, const Rider& rider) {
  const Rgba ink = hex(palette::ink);
  const Rgba skin = hex(rider.skin);
  canvas.fill(faceOpening, skin);
  // Only the top of this circle overlaps the opening, which leaves a slightly darker chin from y
  // 146 down.
  canvas.fill([](Vec2 p) { return intersect(faceOpening(p), circle(p, kHead + Vec2(0.0f, 58.0f), 30.0f)); },
              shade(skin, 0.93f));
  const Vec2 leftEye = kHead + Vec2(-20.0f, 4.0f), rightEye = kHead + Vec2(20.0f, 4.0f);
  // Lenses replace the eyes altogether, brows included. The strap is wider than the helmet, hence
  // its clip to the shell.
  if (rider.visor == Visor::Goggles) {
    // A goggle strap and two big lenses over the eyes.
    canvas.fill([](Vec2 p) { return intersect(box(p, kHead + Vec2(0.0f, 2.0f), Vec2(80.0f, 7.0f)), helmetShell(p)); },
                hex(0x222A3A));
    // Grey rim, blue glass, then a glint. The rims reach 19 pixels to each side of eyes 40 apart,
    // so 2 pixels remain between them.
    for (Vec2 eye : {leftEye, rightEye}) {
      canvas.fill([=](Vec2 p) { return box(p, eye, Vec2(19.0f, 15.0f), 10.0f); }, hex(0xCFD6DE));
      canvas.fill([=](Vec2 p) { return box(p, eye, Vec2(14.0f, 10.0f), 7.0f); }, hex(0x5BC8F5));
      canvas.fill([=](Vec2 p) { return circle(p, eye + Vec2(-5.0f, -4.0f), 3.0f); }, hex(palette::white, 0.8f));
    }
  } else {
    for (int side = 0; side < 2; ++side) {
      const Vec2 eye = side == 0 ? leftEye : rightEye;
      // Only the eye on the image's right can wink.
      const bool closed = rider.wink && side == 1;
      if (closed) {
        canvas.fill(
            [=](Vec2 p) {
              // With y pointing down, these angles cover the upper half of the circle, so the
              // closed eye arches upwards; the smile below uses the lower half.
              return arc(p, eye + Vec2(0.0f, 4.0f), 9.0f, 3.5f, float(M_PI) * 1.15f, float(M_PI) * 1.85f);
            },
            ink);
        // Skips the brow too, so a winking eye has none.
        continue;
      }
      canvas.fill([=](Vec2 p) { return ellipse(p, eye, Vec2(9.0f, 11.0f)); }, hex(palette::white));
      canvas.fill([=](Vec2 p) { return circle(p, eye + Vec2(1.5f, 1.5f), 5.5f); }, ink);
      canvas.fill([=](Vec2 p) { return circle(p, eye + Vec2(-0.5f, -1.5f), 1.8f); }, hex(palette::white));
      // Brows, raised high when surprised.
      const float lift = rider.mouth == Mouth::Surprised ? 6.0f : 0.0f;
      // Up is a smaller y, so the lift is subtracted: the left end goes from 16 to 22 pixels above
      // the eye when surprised.
      canvas.fill(
          [=](Vec2 p) { return capsule(p, eye + Vec2(-8.0f, -16.0f - lift), eye + Vec2(8.0f, -18.0f - lift), 2.5f); },
          shade(skin, 0.45f));
    }
  }
  const Vec2 mouth = kHead + Vec2(0.0f, 30.0f);
  switch (rider.mouth) {
    case Mouth::Smile:
      canvas.fill(
          [=](Vec2 p) {
            return arc(p, mouth + Vec2(0.0f, -8.0f), 14.0f, 4.0f, float(M_PI) * 0.15f, float(M_PI) * 0.85f);
          },
          ink);
      break;
    case Mouth::Grin: {
      // A wide open D of a grin with a row of teeth along its top.
      const Vec2 c = mouth + Vec2(0.0f, -6.0f);
      // The second term is negative below c.y, which keeps the lower half of the circle.
      auto grin = [=](Vec2 p) { return intersect(circle(p, c, 17.0f), c.y - p.y); };
      canvas.fill(grin, ink);
      // Shrinking the grin by 2.5 leaves an ink edge around the teeth, and the second term ends
      // them 7 pixels below its flat top.
      canvas.fill([=](Vec2 p) { return intersect(grow(grin(p), -2.5f), p.y - (c.y + 7.0f)); }, hex(palette::white));
      break;
    }
    case Mouth::Surprised:
      canvas.fill([=](Vec2 p) { return ellipse(p, mouth + Vec2(0.0f, 2.0f), Vec2(7.0f, 9.0f)); }, ink);
      break;
    case Mouth::Smirk:
      canvas.fill([=](Vec2 p) { return capsule(p, mouth + Vec2(-12.0f, 0.0f), mouth + Vec2(12.0f, -5.0f), 2.5f); },
                  ink);
      break;
  }
  // Painted after the eyes so that it covers the brows and the top 3 pixels of the eyes, down to y
  // 114.
  if (rider.visor == Visor::Tinted) {
    // A dark visor pushed half up: it covers the brow and throws a shine.
    canvas.fill([](Vec2 p) { return intersect(grow(faceOpening(p), 3.0f), p.y - (kHead.y - 4.0f)); },
                hex(0x2A1E44, 0.92f));
    canvas.fill([](Vec2 p) { return capsule(p, kHead + Vec2(-30.0f, -12.0f), kHead + Vec2(-10.0f, -12.0f), 3.0f); },
                hex(palette::white, 0.5f));
  }
}

}  // namespace

Image avatar(int index) {
  if (index < 0 || index >= int(std::size(kRiders))) throw std::invalid_argument("no avatar " + std::to_string(index));
  const Rider& rider = kRiders[index];
  Image image(256, 256);
  Canvas canvas(image);
  const Rgba ink = hex(palette::ink);
  // The full disc in ink first; the background then fills a disc 5 pixels smaller, which leaves
  // the outline. The shoulders are clipped to that smaller disc to keep it whole.
  canvas.fill(disc, ink);
  canvas.fill(
      [](Vec2 p) { return grow(disc(p), -5.0f); },
      gradient({0.0f, 20.0f}, shade(hex(rider.background), 1.2f), {0.0f, 236.0f}, shade(hex(rider.background), 0.8f)));
  // Shoulders in a riding jacket of the trim colour, cut off by the disc.
  canvas.fill(
      [](Vec2 p) {
        return intersect(box(p, kCentre + Vec2(0.0f, 122.0f), Vec2(96.0f, 40.0f), 36.0f), grow(disc(p), -5.0f));
      },
      shade(hex(rider.trim), 0.85f));
  drawGlossy(canvas, helmetShell, hex(rider.helmet),
             Look{.shadowOffset = 5.0f, .shadowSoftness = 5.0f, .shadowAlpha = 0.3f, .gloss = 0.35f});
  drawDecal(canvas, rider.decal, hex(rider.trim));
  if (rider.visor == Visor::Goggles) {
    // A motocross peak jutting over the brow.
    canvas.fill(
        [](Vec2 p) {
          // Widens from 132 to 160 pixels, past the shell's 148, so its lower corners stick out.
          // It hides the part of the decal beneath it.
          return polygon(p, {kHead + Vec2(-66.0f, -34.0f), kHead + Vec2(66.0f, -34.0f), kHead + Vec2(80.0f, -18.0f),
                             kHead + Vec2(-80.0f, -18.0f)});
        },
        shade(hex(rider.helmet), 0.75f));
  }
  // Drawn 5 pixels larger than the opening, so a dark rim is left once drawFace lays the skin on
  // top. It also covers the peak's lower edge where the two overlap.
  canvas.fill([](Vec2 p) { return grow(faceOpening(p), 5.0f); }, ink);
  drawFace(canvas, rider);
  return image;
}

}  // namespace tf::assetgen
