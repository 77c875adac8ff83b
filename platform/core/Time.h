#pragma once
#include <cstdint>

namespace tf {

// Game time. `time` and `deltaTime` are scaled by timeScale; inside fixedUpdate
// deltaTime is the fixed step and time is the fixed-step clock. Seconds throughout.
class Time {
 public:
  double time = 0;
  float deltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float smoothDeltaTime = 0;
  uint64_t frameCount = 0;
  double fixedTime = 0;
  bool inFixedStep = false;
  // A slow frame slows the game rather than running more fixed steps (at most five).
  static constexpr float kMaxDeltaTime = 0.1f;
};

}  // namespace tf
