#pragma once
#include "platform/core/Listen.h"

union SDL_Event;

namespace tf {

class Input;

// Desktop and device keys: the arrows, Escape and the phone's back button as the
// game's keys; A and D tilt the "phone" left and right (which steers only where a tilt
// sensor, or a script playing one, is reported). A window
// that loses focus lets go of every key, so none stays held behind its back.
void listenToKeyboard(const Listen<SDL_Event>& listen, Input& input);

// The tilt x that the desktop tilt keys give while held (a phone tipped about 37°).
inline constexpr float kKeyTilt = 0.6f;

}  // namespace tf
