#pragma once
#include "platform/core/Listen.h"

union SDL_Event;

namespace tf {

class Input;

// Game controllers through SDL's game-controller API, plugged in or pulled out at any
// time, as the game's keys: the right trigger, the left stick pushed forward or the
// D-pad's up is the throttle (Up); the left trigger, the stick pulled back or down
// brakes (Down); the stick or the D-pad left and right lean (Left, Right); Start or B
// is the back button (Escape). Pulling a controller out lets go of what it held.
void listenToGamepads(const Listen<SDL_Event>& listen, Input& input);

// How far a trigger or the stick must go (of its full travel) before it counts as held.
inline constexpr float kTriggerPress = 0.3f;
inline constexpr float kStickPress = 0.5f;

}  // namespace tf
