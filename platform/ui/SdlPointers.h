#pragma once
#include "platform/core/Listen.h"

union SDL_Event;

namespace tf::ui {

class PointerRouter;
struct UiScreen;

// Turns SDL's mouse, finger and text events into pointer and typing events.
void listenToSdlPointers(const Listen<SDL_Event>& listen, PointerRouter& router, const UiScreen& screen);

}  // namespace tf::ui
