#pragma once
#include "platform/core/Listen.h"

union SDL_Event;

namespace tf {

class Runtime;

// Registers the UI components and the Sprite asset type, routes pointers and typing
// that come through `listen` (the app's event pump), and draws every canvas over the
// 3D picture when a renderer draws. Install after input and render.
void installUi(Runtime& runtime, const Listen<SDL_Event>& listen = {});

}  // namespace tf
