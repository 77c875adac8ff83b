#include "platform/input/InputSystem.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace tf {

void InputSystem::pollInput(Runtime&) {
  // Headless runs never start SDL video, and then have no sensor or controller to read.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  accelerometer_.openIfPresent();
  if (accelerometer_.open()) input_.setTiltSensor(true);
  if (!triedGamepads_) {
    triedGamepads_ = true;
    // SDL then reports every controller already plugged in as newly added.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
}

void InputSystem::endFrame(Runtime&) { input_.endFrame(); }

}  // namespace tf
