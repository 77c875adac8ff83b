#pragma once
#include "platform/core/System.h"

namespace tf {

class Renderer;
class Runtime;

// The render module's part in the frame: particles advance with the other
// animated things, and the scene is drawn at the draw step.
class RenderSystem : public System {
 public:
  RenderSystem(Runtime& runtime, Renderer& renderer) : runtime_(runtime), renderer_(renderer) {}
  void advance(Scene& scene, float dt) override;
  void draw(Scene& scene) override;
  void sceneLoaded(Scene& scene) override;

 private:
  Runtime& runtime_;
  Renderer& renderer_;
};

}  // namespace tf
