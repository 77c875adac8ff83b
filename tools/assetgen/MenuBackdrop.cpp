#include <algorithm>
#include <cmath>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Textures.h"

namespace tf::assetgen {
namespace {

// Drawn on a 16:9 picture, the screen's shape, then stored at a power-of-two size; the
// menu stretches it back over the screen.
constexpr int kWidth = 960, kHeight = 540;
constexpr int kStoredWidth = 1024, kStoredHeight = 512;
constexpr float kPi = float(M_PI);

// A hill line across the picture: its height (pixels from the top) at column u.
float ridge(float u, float base, float height, int seed) {
  return base - height * (0.5f + 0.5f * fbm(u, 0.5f, {2, 1}, 4, 0.5f, seed));
}

// A rider on a bike, side on, centred on `at` and turned by `turn` radians: the
// silhouette of a backflip over the ramp.
float stuntRider(Vec2 p, Vec2 at, float turn) {
  const Vec2 q = rotate(p - at, -turn);
  const float wheels = unite(arc(q, Vec2(-38.0f, 18.0f), 17.0f, 6.0f, 0.0f, 2.0f * kPi),
                             arc(q, Vec2(40.0f, 18.0f), 17.0f, 6.0f, 0.0f, 2.0f * kPi));
  const float frame = unite({capsule(q, Vec2(-38.0f, 18.0f), Vec2(-6.0f, 2.0f), 5.0f),
                             capsule(q, Vec2(-6.0f, 2.0f), Vec2(26.0f, -4.0f), 6.0f),
                             capsule(q, Vec2(26.0f, -4.0f), Vec2(40.0f, 18.0f), 4.5f),
                             capsule(q, Vec2(-20.0f, -2.0f), Vec2(8.0f, -8.0f), 7.0f),
                             capsule(q, Vec2(26.0f, -4.0f), Vec2(22.0f, -20.0f), 3.5f)});
  const float rider = unite({capsule(q, Vec2(-6.0f, -10.0f), Vec2(6.0f, -40.0f), 8.0f),
                             circle(q, Vec2(10.0f, -52.0f), 10.0f),
                             capsule(q, Vec2(4.0f, -34.0f), Vec2(22.0f, -20.0f), 4.5f),
                             capsule(q, Vec2(-6.0f, -10.0f), Vec2(10.0f, 4.0f), 6.0f)});
  return unite({wheels, frame, rider});
}

// Bilinear resampling to another size.
Image resized(const Image& from, int width, int height) {
  Image to(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float fx = std::clamp((float(x) + 0.5f) * float(from.width()) / float(width) - 0.5f, 0.0f,
                                  float(from.width() - 1));
      const float fy = std::clamp((float(y) + 0.5f) * float(from.height()) / float(height) - 0.5f, 0.0f,
                                  float(from.height() - 1));
      const int x0 = int(fx), y0 = int(fy);
      const int x1 = std::min(x0 + 1, from.width() - 1), y1 = std::min(y0 + 1, from.height() - 1);
      const float tx = fx - float(x0), ty = fy - float(y0);
      to.at(x, y) = mix(mix(from.at(x0, y0), from.at(x1, y0), tx), mix(from.at(x0, y1), from.at(x1, y1), tx), ty);
    }
  }
  return to;
}

}  // namespace

Image menuBackdrop() {
  const Rgba zenith = hex(0x1B1F4A), dusk = hex(0x8A3F9E), glow = hex(0xFF9E52), horizon = hex(0xFFD27A);
  const Vec2 sun(0.25f * kWidth, 0.56f * kHeight);
  Image image = generate(kWidth, kHeight, [&](float u, float v) {
    Rgba sky = v < 0.35f   ? mix(zenith, dusk, smoothstep(0.0f, 0.35f, v))
               : v < 0.55f ? mix(dusk, glow, smoothstep(0.35f, 0.55f, v))
                           : mix(glow, horizon, smoothstep(0.55f, 0.66f, v));
    // The sun's warmth spreads round it.
    const float d = std::hypot(u * kWidth - sun.x, (v * kHeight - sun.y) * 1.4f);
    sky = mix(sky, horizon, 0.55f * (1.0f - smoothstep(0.0f, 260.0f, d)));
    return withAlpha(sky, 1.0f);
  });
  Canvas canvas(image);

  Rng rng(0x6D656E75);
  for (int i = 0; i < 90; ++i) {
    const Vec2 star(rng.range(0.0f, float(kWidth)), rng.range(0.0f, 0.32f * kHeight));
    const float r = rng.range(0.6f, 1.8f);
    canvas.fill([=](Vec2 p) { return circle(p, star, r); }, hex(0xFFFFFF, rng.range(0.35f, 0.9f)),
                {int(star.x) - 4, std::max(int(star.y) - 4, 0), int(star.x) + 5, int(star.y) + 5});
  }
  canvas.soft([&](Vec2 p) { return circle(p, sun, 64.0f); }, hex(0xFFF1B8, 0.6f), 40.0f);
  canvas.fill([&](Vec2 p) { return circle(p, sun, 60.0f); }, hex(0xFFE7A0));

  // Three ranges of hills, each nearer one darker.
  struct Range {
    float base, height;
    uint32_t colour;
    int seed;
  };
  const Range ranges[] = {{0.66f * kHeight, 60.0f, 0x7A3A78, 11},
                          {0.74f * kHeight, 70.0f, 0x4E2459, 12},
                          {0.84f * kHeight, 50.0f, 0x2E1638, 13}};
  for (const Range& r : ranges)
    canvas.fill([&](Vec2 p) { return ridge(p.x / kWidth, r.base, r.height, r.seed) - p.y; }, hex(r.colour));

  // The track in front: flat ground with a kicker ramp on the right, its lip lit by the sun.
  const std::vector<Vec2> ground = {{-10.0f, 470.0f}, {560.0f, 470.0f}, {700.0f, 392.0f}, {718.0f, 396.0f},
                                    {730.0f, 470.0f}, {970.0f, 470.0f}, {970.0f, 550.0f}, {-10.0f, 550.0f}};
  canvas.fill([&](Vec2 p) { return polygon(p, ground); }, hex(0x1A0D22));
  canvas.stroke([&](Vec2 p) { return polygon(p, ground); }, 3.0f, hex(0xFF9E52, 0.55f));

  // The rider mid-flip beyond the ramp (clear of the menus' logo in the middle), with the arc it flew.
  canvas.fill([](Vec2 p) { return arc(p, Vec2(851.0f, 418.0f), 139.0f, 5.0f, kPi * 1.07f, kPi * 1.36f); },
              hex(0xFFFFFF, 0.35f));
  canvas.fill([](Vec2 p) { return stuntRider(p, Vec2(845.0f, 235.0f), -0.55f); }, hex(0x140A1C));
  return resized(image, kStoredWidth, kStoredHeight);
}

}  // namespace tf::assetgen
