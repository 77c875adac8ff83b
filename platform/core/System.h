#pragma once

namespace tf {

class Scene;
class Runtime;

// A platform module's part in the frame. Each hook is one step of the frame order
// written above the main loop; a module overrides the steps it takes part in.
class System {
 public:
  virtual ~System() = default;
  virtual void pollInput(Runtime&) {}                   // 1
  virtual void physicsStep(Scene&, float /*dt*/) {}      // 2: after fixedUpdate: step + triggers
  virtual void uiEvents(Scene&) {}                       // 4
  virtual void advance(Scene&, float /*dt*/) {}          // 7: tweens, animators, particles
  virtual void draw(Scene&) {}                           // 9
  virtual void endFrame(Runtime&) {}                     // after 10
  virtual void sceneLoaded(Scene&) {}
  virtual void sceneUnloading(Scene&) {}
};

}  // namespace tf
