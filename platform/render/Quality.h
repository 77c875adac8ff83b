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
// Asked of the renderer for a level it picks itself from the device it draws on.
constexpr int kQualityForDevice = -1;
// Levels outside 0..2 are clamped to the nearest one.
int clampQuality(int level);
const QualitySettings& qualitySettings(int level);
// The level a device starts on, by the renderer name its GL driver reports: Low for a
// software renderer or a GPU known to be weak, High for the others.
int qualityForDevice(const std::string& glRenderer);

}  // namespace tf
