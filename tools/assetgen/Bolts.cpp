#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Textures.h"

namespace tf::assetgen {
namespace {

// A strip 512 px along the bolt by 256 px across. The game tints it with the
// material's colour, so the strips are white and grey, and only alpha shapes
// the glow. Alpha reaches zero well before the long edges.
constexpr int kLength = 512, kWidth = 256;
constexpr float kEdgeMargin = 24.0f;  // pixels of fully clear border either side

struct BoltStyle {
  float amplitude;  // pixels the path wanders from the centre line
  float core;       // pixels, half-width of the hot core
  float glow;       // pixels, spread of the halo
  float glowLevel;
  float coreBrightness;  // grey levels; a dark core in a bright sheath for the dark style
  float glowBrightness;
  float gaps;  // 0 for a whole bolt; towards 1 the bolt breaks up
  uint64_t seed;
};

// A jagged closed path across the strip by midpoint displacement: each
// halving adds detail at half the amplitude. The path is built on a ring of
// points, so its end meets its start and the strip tiles along its length.
std::vector<float> jaggedPath(float amplitude, Rng& rng) {
  std::vector<float> points(8);
  for (float& p : points) p = rng.bipolar() * amplitude * 0.6f;
  float spread = amplitude * 0.5f;
  while (points.size() < size_t(kLength)) {
    std::vector<float> finer;
    for (size_t i = 0; i < points.size(); ++i) {
      const float next = points[(i + 1) % points.size()];
      finer.push_back(points[i]);
      finer.push_back((points[i] + next) * 0.5f + rng.bipolar() * spread);
    }
    points.swap(finer);
    spread *= 0.55f;
  }
  for (float& p : points) p = std::clamp(p, -amplitude, amplitude);
  return points;
}

Image bolt(const BoltStyle& style) {
  Rng rng(style.seed);
  const std::vector<float> path = jaggedPath(style.amplitude, rng);
  const float centre = kWidth * 0.5f;
  Image image(kLength, kWidth);
  for (int x = 0; x < kLength; ++x) {
    // Where the bolt breaks up, its strength dips along its length.
    const float u = (float(x) + 0.5f) / kLength;
    const float strength = style.gaps > 0.0f ? smoothstep(style.gaps - 0.5f, style.gaps,
                                                          0.5f + 0.5f * fbm(u, 0.5f, {8, 1}, 3, 0.5f, int(style.seed)))
                                             : 1.0f;
    for (int y = 0; y < kWidth; ++y) {
      // Nearest distance to the path, searched over nearby columns; the path
      // is steep in places, so the vertical gap alone would thin the bolt.
      float nearest = 1e9f;
      for (int dx = -12; dx <= 12; ++dx) {
        const float py = centre + path[size_t((x + dx + kLength) % kLength)];
        nearest = std::min(nearest, std::hypot(float(dx), float(y) + 0.5f - py));
      }
      const float core = std::exp(-(nearest * nearest) / (style.core * style.core));
      const float glow = std::exp(-(nearest * nearest) / (style.glow * style.glow)) * style.glowLevel;
      const float edge = std::min(float(y) + 0.5f, float(kWidth) - float(y) - 0.5f);
      const float clear = smoothstep(kEdgeMargin, kEdgeMargin * 2.5f, edge);
      const float alpha = std::clamp(core + glow, 0.0f, 1.0f) * strength * clear;
      const float level =
          std::clamp(style.glowBrightness + (style.coreBrightness - style.glowBrightness) * core, 0.0f, 1.0f);
      image.at(x, y) = {level, level, level, alpha};
    }
  }
  return image;
}

}  // namespace

Image lightningSegment() { return bolt({60.0f, 3.5f, 22.0f, 0.55f, 1.0f, 0.8f, 0.0f, 1501}); }

// Softer, dimmer and breaking up: what a segment shows while it fades out.
Image lightningSegmentFade() { return bolt({60.0f, 2.5f, 30.0f, 0.35f, 0.9f, 0.7f, 0.55f, 1501}); }

Image lightningSegmentThin() { return bolt({36.0f, 1.4f, 9.0f, 0.5f, 1.0f, 0.8f, 0.0f, 1502}); }

Image lightningSegmentDark() { return bolt({60.0f, 4.5f, 20.0f, 0.75f, 0.1f, 1.0f, 0.0f, 1503}); }

// A branch is a thinner, tighter bolt on a narrower strip. Its links share one
// texture offset and the path tiles, so the spark runs on unbroken from link to link.
Image lightningBranch() {
  constexpr int kBranchLength = 256, kBranchWidth = 64;
  constexpr float kAmplitude = 8.0f, kCore = 1.6f, kGlow = 6.0f, kMargin = 6.0f;
  Rng rng(1504);
  const std::vector<float> path = jaggedPath(kAmplitude * 2.0f, rng);
  const float centre = kBranchWidth * 0.5f;
  Image image(kBranchLength, kBranchWidth);
  for (int x = 0; x < kBranchLength; ++x) {
    const float py = centre + path[size_t(x) * kLength / kBranchLength] * 0.5f;
    for (int y = 0; y < kBranchWidth; ++y) {
      const float d = float(y) + 0.5f - py;
      const float core = std::exp(-(d * d) / (kCore * kCore));
      const float glow = std::exp(-(d * d) / (kGlow * kGlow)) * 0.5f;
      const float edge = std::min(float(y) + 0.5f, float(kBranchWidth) - float(y) - 0.5f);
      const float alpha = std::clamp(core + glow, 0.0f, 1.0f) * smoothstep(kMargin, kMargin * 2.0f, edge);
      const float level = std::clamp(0.8f + 0.2f * core, 0.0f, 1.0f);
      image.at(x, y) = {level, level, level, alpha};
    }
  }
  return image;
}

}  // namespace tf::assetgen
