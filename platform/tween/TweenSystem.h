#pragma once
#include "platform/core/System.h"

namespace tf {

class Tweens;

// Moves the runtime's tweens on in the frame's advance step, in scaled time, so a
// time scale of 0.1 makes every tween take ten times as long.
class TweenSystem : public System {
 public:
  explicit TweenSystem(Tweens& tweens) : tweens_(tweens) {}
  void advance(Scene& scene, float scaledDt) override;

 private:
  Tweens& tweens_;
};

}  // namespace tf
