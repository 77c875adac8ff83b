#pragma once
// Private to platform/physics: the physics module's part in the frame.
#include "platform/core/System.h"

namespace tf {

class PhysicsSystem : public System {
 public:
  void physicsStep(Scene& scene, float dt) override;
  void sceneUnloading(Scene& scene) override;
};

}  // namespace tf
