#pragma once
#include "platform/core/Listen.h"

union SDL_Event;

namespace tf {

class Runtime;

// Provides the Input service and its system. The keyboard, the back button, game
// controllers and the accelerometer reach it through `listen` (the app's event pump);
// without one only scripts, touch controls and tests set keys and tilt. Call it first:
// its system opens the accelerometer and the controllers at the start of each frame.
void installInput(Runtime& runtime, const Listen<SDL_Event>& listen = {});

}  // namespace tf
