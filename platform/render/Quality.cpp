#include "platform/render/Quality.h"

#include <algorithm>

namespace tf {

namespace {
// Phones with a weak GPU pick Low; the software renderer of the tests manages High.
constexpr QualitySettings kLevels[kQualityLevels] = {
    {"Low", 0.6f, 512, 0, 1},
    {"Medium", 0.8f, 1024, 0, 2},
    {"High", 1.0f, 2048, 4, 4},
};
}  // namespace

int clampQuality(int level) { return std::clamp(level, 0, kQualityLevels - 1); }

const QualitySettings& qualitySettings(int level) { return kLevels[clampQuality(level)]; }

}  // namespace tf
