#pragma once

namespace tf {
class SdlEvents;
}

namespace tf::ui {

class PointerRouter;
struct UiScreen;

// Turns SDL's mouse, finger and text events into pointer and typing events.
void listenToSdlPointers(SdlEvents& events, PointerRouter& router, const UiScreen& screen);

}  // namespace tf::ui
