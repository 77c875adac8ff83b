#pragma once
#include "platform/core/System.h"

namespace tf {

// Moves every enabled Animator and Animation of the scene on in the frame's advance
// step, in scaled time.
class AnimSystem : public System {
 public:
  void advance(Scene& scene, float scaledDt) override;
};

}  // namespace tf
