#include <algorithm>
#include <cmath>

#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Textures.h"

namespace tf::assetgen {

Image tyre() {
  // Knobbly tread: chevron blocks pointing along the rolling direction (v),
  // eight per lap, a plain sidewall at both edges, grooves between blocks.
  constexpr float kChevrons = 8.0f;
  return generate(256, 256, [&](float u, float v) {
    const float fromCentre = std::fabs(u - 0.5f);
    const float rubber = 0.11f + 0.02f * fbm(u, v, {16, 16}, 3, 0.5f, 81);
    if (fromCentre > 0.44f) return Rgba{rubber + 0.02f, rubber + 0.02f, rubber + 0.02f, 1.0f};
    const float phase = std::fmod(v * kChevrons + fromCentre * 1.5f, 1.0f);
    // Block faces, with a lighter worn edge where the block meets the ground.
    const float block = smoothstep(0.02f, 0.06f, phase) * (1.0f - smoothstep(0.5f, 0.54f, phase));
    const float rim = smoothstep(0.44f, 0.52f, phase) * block;
    const float centreGroove = 1.0f - smoothstep(0.015f, 0.03f, fromCentre);
    float level = 0.05f + block * (rubber + 0.05f + rim * 0.05f);
    level *= 1.0f - 0.6f * centreGroove * block;
    return Rgba{level, level, level, 1.0f};
  });
}

Image bikePaint() {
  // Greyscale so the material's colour tints it: a light base, two broad
  // racing stripes with pinstripes beside them, and a faint metallic flake.
  return generate(256, 256, [](float u, float v) {
    float level = 0.9f;
    auto band = [v](float from, float to) {
      return smoothstep(from - 0.004f, from + 0.004f, v) * (1.0f - smoothstep(to - 0.004f, to + 0.004f, v));
    };
    level -= 0.55f * (band(0.36f, 0.46f) + band(0.54f, 0.64f));
    level -= 0.35f * (band(0.31f, 0.325f) + band(0.675f, 0.69f));
    level += 0.03f * fbm(u, v, {4, 4}, 3, 0.5f, 91);
    level += 0.025f * (hashUnit(hash32(uint32_t(u * 256.0f) * 263u + uint32_t(v * 256.0f))) - 0.5f);
    return Rgba{level, level, level, 1.0f};
  });
}

}  // namespace tf::assetgen
