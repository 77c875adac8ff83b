/*
 * Passes the scaled time step of the advance call on to Tweens.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/tween/Tweens.h"

namespace tf {

void TweenSystem::advance(Scene&, float scaledDt) { tweens_.advance(scaledDt); }

}  // namespace tf
