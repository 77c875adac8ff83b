#include "platform/input/InputSystem.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace tf {

void InputSystem::pollInput(Runtime&) {
  // Headless runs never start SDL video, and then have no sensor to read.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  accelerometer_.openIfPresent();
}

void InputSystem::endFrame(Runtime&) { input_.endFrame(); }

}  // namespace tf
