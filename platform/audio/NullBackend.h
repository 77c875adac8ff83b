#pragma once
#include <memory>

#include "platform/audio/VoiceBackend.h"

namespace tf {

// Voices that make no sound but keep time as a device would: a voice plays for its
// clip's length divided by its pitch, and a looping one plays until stopped.
std::unique_ptr<VoiceBackend> makeNullBackend(int voiceCount);

}  // namespace tf
