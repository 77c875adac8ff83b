#include "platform/audio/AudioSystem.h"

#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"

namespace tf {

// A device plays in real time whatever the game's time scale, so the voices' clock
// is the unscaled frame time: a paused level (time scale 0.1) keeps its music going.
void AudioSystem::endFrame(Runtime& runtime) { audio_.update(runtime.time().unscaledDeltaTime); }

}  // namespace tf
