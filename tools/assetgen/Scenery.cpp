#include <algorithm>
#include <cmath>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Textures.h"

namespace tf::assetgen {

Image sky() {
  // Deep blue overhead to a pale haze at the horizon (the bottom row), with
  // soft clouds gathering in the lower half. Clouds are lit from above: where
  // the cloud thickens just above a point, that point is in shade.
  auto cloudiness = [](float u, float v) {
    const float height = smoothstep(0.15f, 0.55f, v) * (1.0f - smoothstep(0.8f, 0.97f, v));
    const float n = fbm(u, v * 0.5f, {4, 4}, 6, 0.55f, 71);
    return smoothstep(0.05f, 0.55f, n + height * 0.45f - 0.3f) * height;
  };
  return generate(512, 512, [&](float u, float v) {
    const Rgba top = hex(0x2E6BD3), middle = hex(0x79B2EE), horizon = hex(0xDCEEFF);
    Rgba colour =
        v < 0.6f ? mix(top, middle, smoothstep(0.0f, 0.6f, v)) : mix(middle, horizon, smoothstep(0.6f, 1.0f, v));
    const float cloud = cloudiness(u, v);
    if (cloud > 0.0f) {
      const float above = cloudiness(u, v - 0.02f);
      const Rgba lit = hex(0xFFFFFF), shaded = hex(0xB9C6D8);
      const Rgba cloudColour = mix(lit, shaded, std::clamp((cloud - above) * 3.0f + 0.2f, 0.0f, 1.0f));
      colour = mix(colour, cloudColour, cloud * 0.9f);
    }
    return withAlpha(colour, 1.0f);
  });
}

Image crowd() {
  // Four rows of spectators on grey steps, the back rows smaller and darker.
  // Drawn on a wrapping canvas so the stand continues round the sides.
  constexpr int kWidth = 512, kHeight = 256;
  Image image = generate(kWidth, kHeight, [](float, float v) {
    const float step = std::fmod(v * 8.0f, 1.0f);
    return withAlpha(shade(hex(0x4B5566), 0.75f + 0.25f * smoothstep(0.0f, 0.15f, step)), 1.0f);
  });
  Canvas canvas(image, true);
  Rng rng(72);
  const uint32_t shirts[] = {0xE8412C, 0x2F8FEA, 0xFFC21A, 0x4CC93A, 0xF5F5F5, 0x8E4FE0, 0xFF8A1F, 0x222A3A};
  const uint32_t skins[] = {0xF2C9A0, 0xE0AC7E, 0xB97B50, 0x8A5634, 0x5E3A22};
  struct Row {
    float baseline, scale, light;
  };
  const Row rows[] = {{80.0f, 0.55f, 0.6f}, {138.0f, 0.7f, 0.72f}, {198.0f, 0.85f, 0.86f}, {256.0f, 1.0f, 1.0f}};
  for (const Row& row : rows) {
    const float spacing = 30.0f * row.scale;
    const int count = int(float(kWidth) / spacing);
    const float gap = float(kWidth) / float(count);  // whole people per lap, so it tiles
    for (int i = 0; i < count; ++i) {
      const float x = (float(i) + 0.5f) * gap + rng.range(-0.2f, 0.2f) * gap;
      const float y = row.baseline + rng.range(-4.0f, 4.0f) * row.scale;
      const float s = row.scale * rng.range(0.9f, 1.1f);
      const Rgba shirt = shade(hex(shirts[rng.below(8)]), row.light);
      const Rgba skin = shade(hex(skins[rng.below(5)]), row.light);
      const Vec2 head(x, y - 50.0f * s);
      // Only sideways may wrap: the bounds stay inside the image vertically.
      const Bounds around{int(x - 30.0f * s), std::max(int(y - 90.0f * s), 0), int(x + 30.0f * s) + 1,
                          std::min(int(y) + 1, kHeight)};
      if (rng.chance(0.3)) {  // arms up, cheering
        const float spread = rng.range(10.0f, 18.0f) * s;
        for (float side : {-1.0f, 1.0f}) {
          const Vec2 shoulder(x + side * 10.0f * s, y - 34.0f * s);
          canvas.fill(
              [=](Vec2 p) { return capsule(p, shoulder, shoulder + Vec2(side * spread, -30.0f * s), 3.5f * s); }, shirt,
              around);
        }
      }
      canvas.fill([=](Vec2 p) { return box(p, Vec2(x, y - 16.0f * s), Vec2(15.0f, 20.0f) * s, 9.0f * s); }, shirt,
                  around);
      canvas.fill([=](Vec2 p) { return circle(p, head, 11.0f * s); }, skin, around);
      if (rng.chance(0.35)) {  // a cap in the shirt's colour
        canvas.fill([=](Vec2 p) { return intersect(circle(p, head, 11.5f * s), p.y - (head.y - 3.0f * s)); },
                    shade(shirt, 0.85f), around);
      }
    }
  }
  return image;
}

}  // namespace tf::assetgen
