#include "platform/render/Quality.h"

#include <algorithm>
#include <cctype>

namespace tf {

namespace {
// Phones with a weak GPU pick Low; the software renderer of the tests manages High.
constexpr QualitySettings kLevels[kQualityLevels] = {
    {"Low", 0.6f, 512, 0, 1},
    {"Medium", 0.8f, 1024, 0, 2},
    {"High", 1.0f, 2048, 4, 4},
};
}  // namespace

int qualityForDevice(const std::string& glRenderer) {
  // Software renderers draw every pixel on the CPU. The GPUs are the entry-level ones of
  // phones still in use: whole families, and single models (not followed by a digit, so
  // that "Mali-G51" is not "Mali-G510").
  static constexpr const char* kFamilies[] = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer",
                                              "Mali-4", "Mali-T6", "Mali-T7", "Adreno (TM) 3", "Adreno (TM) 4",
                                              "PowerVR SGX", "PowerVR Rogue GE8"};
  static constexpr const char* kModels[] = {"Mali-G31", "Mali-G51", "Mali-G52", "Adreno (TM) 505",
                                            "Adreno (TM) 506", "Adreno (TM) 508", "Adreno (TM) 509",
                                            "Adreno (TM) 510", "Adreno (TM) 512"};
  for (const char* name : kFamilies)
    if (glRenderer.find(name) != std::string::npos) return 0;
  for (const char* name : kModels) {
    size_t at = glRenderer.find(name);
    size_t after = at + std::char_traits<char>::length(name);
    if (at != std::string::npos && (after >= glRenderer.size() || !std::isdigit(static_cast<unsigned char>(glRenderer[after]))))
      return 0;
  }
  return 2;
}

int clampQuality(int level) { return std::clamp(level, 0, kQualityLevels - 1); }

const QualitySettings& qualitySettings(int level) { return kLevels[clampQuality(level)]; }

}  // namespace tf
