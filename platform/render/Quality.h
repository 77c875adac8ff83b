#pragma once
#include <string>

namespace tf {

// What a quality level costs: the 3D scene is drawn at renderScale of the window
// and scaled up, with a square shadow map of shadowMapSize texels and msaaSamples
// samples per pixel (0: no multisampling); shadow edges are softened over a
// shadowFilterWidth x shadowFilterWidth grid of filtered shadow-map taps.
struct QualitySettings {
  const char* name;
  float renderScale;
  int shadowMapSize;
  int msaaSamples;
  int shadowFilterWidth;
};

constexpr int kQualityLevels = 3;
// Levels outside 0..2 are clamped to the nearest one.
int clampQuality(int level);
const QualitySettings& qualitySettings(int level);

}  // namespace tf
