#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/System.h"

namespace tf {

class Animation;
class Animator;

// Moves every enabled Animator and Animation of the scene on in the frame's advance
// step, in scaled time.
class AnimSystem : public System {
 public:
  void advance(Scene& scene, float scaledDt) override;
  // Animators under objects shown later in play (a banner, a coin's pick-up) are made
  // ready here, so that showing them allocates nothing.
  void sceneLoaded(Scene& scene) override;
  void sceneUnloading(Scene& scene) override;

 private:
  void findAll(Scene& scene);

  // Every one of the scene, shown or not, as of the scene's membership version.
  std::vector<Animator*> allAnimators_;
  std::vector<Animation*> allAnimations_;
  const Scene* scene_ = nullptr;
  uint64_t membership_ = 0;
  // This frame's snapshots, kept between frames so that taking them allocates nothing.
  std::vector<Animator*> animators_;
  std::vector<Animation*> animations_;
};

}  // namespace tf
