#include "platform/input/InputSystem.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/SdlEvents.h"

namespace tf {

void InputSystem::pollInput(Runtime& runtime) {
  // Headless runs never start SDL video, and polling without it would start it.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  accelerometer_.openIfPresent();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) runtime.quit();
    events_.dispatch(event);
  }
}

void InputSystem::endFrame(Runtime&) { input_.endFrame(); }

}  // namespace tf
