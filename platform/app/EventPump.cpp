#include "platform/app/EventPump.h"

#include "platform/app/SdlEvents.h"
#include "platform/core/Runtime.h"

namespace tf {

void EventPump::pollInput(Runtime& runtime) {
  // Headless runs never start SDL video, and polling without it would start it.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) runtime.quit();
    events_.dispatch(event);
  }
}

}  // namespace tf
