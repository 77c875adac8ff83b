#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

// The proportions that make each bike its kind: a dirt bike stands tall on
// thin knobbly wheels, a sport bike hides behind its fairing, a monster bike
// squats on fat tyres with a long raked fork.
struct Bike {
  uint32_t paint;
  float tyre;        // tyre thickness, pixels
  float seatHeight;  // pixels above the axles
  float forkRake;    // pixels the fork's top leans back
  bool fairing;
  bool highFender;
};

constexpr Bike kBikes[] = {
    {0xE8412C, 9.0f, 52.0f, 16.0f, false, true},
    {0x2F6FE0, 8.0f, 40.0f, 14.0f, true, false},
    {0x3DBB3A, 15.0f, 34.0f, 30.0f, false, false},
};

constexpr Vec2 kRear{60.0f, 88.0f}, kFront{196.0f, 88.0f};
constexpr float kWheel = 30.0f;  // pixels, outer radius
constexpr float kPi = float(M_PI);

}  // namespace

Image bikeIcon(int index) {
  if (index < 0 || index >= int(std::size(kBikes)))
    throw std::invalid_argument("no bike icon " + std::to_string(index));
  const Bike& bike = kBikes[index];
  Image image(256, 128);
  Canvas canvas(image);
  const Rgba ink = hex(palette::ink), paint = hex(bike.paint), steel = hex(0xC9D1DA), rubber = hex(0x262A33);

  const Vec2 seatFront = kRear + Vec2(70.0f, -bike.seatHeight), seatBack = kRear + Vec2(18.0f, -bike.seatHeight + 4.0f);
  const Vec2 forkTop = kFront + Vec2(-bike.forkRake, -58.0f);
  const Vec2 engine = kRear + Vec2(62.0f, -14.0f);
  auto wheels = [=](Vec2 p) { return unite(circle(p, kRear, kWheel), circle(p, kFront, kWheel)); };
  auto frame = [=](Vec2 p) {
    return unite({capsule(p, kRear, engine, 5.0f), capsule(p, engine, forkTop, 5.0f),
                  capsule(p, seatBack, seatFront, 4.0f), capsule(p, kRear, seatBack, 4.0f)});
  };
  auto fork = [=](Vec2 p) { return capsule(p, kFront, forkTop, 4.5f); };
  auto tank = [=](Vec2 p) {
    if (bike.fairing)
      return grow(
          polygon(p, {seatFront + Vec2(-6.0f, 0.0f), forkTop + Vec2(-10.0f, -6.0f), forkTop + Vec2(18.0f, 10.0f),
                      kFront + Vec2(-20.0f, -20.0f), engine + Vec2(-4.0f, 10.0f)}),
          3.0f);
    return ellipse(p, (seatFront + forkTop) * 0.5f + Vec2(-6.0f, 2.0f), Vec2(30.0f, 12.0f));
  };
  auto engineBlock = [=](Vec2 p) { return box(p, engine, Vec2(16.0f, 13.0f), 4.0f); };
  auto seat = [=](Vec2 p) { return capsule(p, seatBack + Vec2(-4.0f, -5.0f), seatFront + Vec2(-10.0f, -5.0f), 6.0f); };
  // Mudguards follow the wheels; a dirt bike's front one rides high above
  // its wheel to clear the mud.
  auto fender = [=](Vec2 p) {
    const float front = bike.highFender ? kWheel + 10.0f : kWheel + 4.0f;
    return unite(arc(p, kFront, front, 6.0f, kPi * 1.15f, kPi * 1.75f),
                 arc(p, kRear, kWheel + 4.0f, 6.0f, kPi * 1.2f, kPi * 1.5f));
  };
  auto handlebar = [=](Vec2 p) { return capsule(p, forkTop, forkTop + Vec2(-14.0f, -8.0f), 3.5f); };
  auto exhaust = [=](Vec2 p) { return capsule(p, engine + Vec2(0.0f, 10.0f), kRear + Vec2(2.0f, -18.0f), 4.0f); };
  auto whole = [&](Vec2 p) {
    return unite({wheels(p), frame(p), fork(p), tank(p), engineBlock(p), seat(p), fender(p), handlebar(p), exhaust(p)});
  };

  // A shadow on the ground, then one sticker outline around the whole bike.
  canvas.soft([](Vec2 p) { return ellipse(p, Vec2(128.0f, 119.0f), Vec2(104.0f, 4.0f)); }, hex(palette::ink, 0.35f),
              3.0f);
  canvas.fill([&](Vec2 p) { return grow(whole(p), 4.0f); }, ink);
  for (Vec2 hub : {kRear, kFront}) {
    canvas.fill([=](Vec2 p) { return circle(p, hub, kWheel); }, rubber);
    const float rim = kWheel - bike.tyre;
    canvas.fill([=](Vec2 p) { return circle(p, hub, rim); }, hex(0x3A404C));
    for (int spoke = 0; spoke < 6; ++spoke) {
      const float angle = float(spoke) * float(M_PI) / 3.0f;
      const Vec2 out(std::cos(angle) * rim, std::sin(angle) * rim);
      canvas.fill([=](Vec2 p) { return capsule(p, hub - out, hub + out, 1.2f); }, steel);
    }
    canvas.stroke([=](Vec2 p) { return circle(p, hub, rim - 1.5f); }, 3.0f, steel);
    canvas.fill([=](Vec2 p) { return circle(p, hub, 5.0f); }, steel);
    // Knobs on the tyre's edge.
    for (int knob = 0; knob < 16; ++knob) {
      const float angle = float(knob) * float(M_PI) / 8.0f;
      const Vec2 at = hub + Vec2(std::cos(angle), std::sin(angle)) * (kWheel - 1.0f);
      canvas.fill([=](Vec2 p) { return circle(p, at, 2.2f); }, hex(0x3C414C));
    }
  }
  canvas.fill(exhaust, steel);
  canvas.fill(frame, shade(paint, 0.7f));
  canvas.fill(fork, steel);
  canvas.fill(engineBlock, hex(0x5A616E));
  canvas.fill([=](Vec2 p) { return box(p, engine + Vec2(0.0f, -3.0f), Vec2(12.0f, 2.0f), 1.0f); }, hex(0x8A93A3));
  canvas.fill(tank, gradient({0.0f, forkTop.y}, shade(paint, 1.25f), {0.0f, engine.y + 10.0f}, shade(paint, 0.8f)));
  canvas.fill([&](Vec2 p) { return intersect(grow(tank(p), -3.0f), p.y - (forkTop.y + 14.0f)); },
              hex(palette::white, 0.35f));
  canvas.fill(seat, hex(0x1C1F26));
  canvas.fill(fender, paint);
  canvas.fill(handlebar, hex(0x1C1F26));
  return image;
}

}  // namespace tf::assetgen
