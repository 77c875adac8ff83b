#pragma once
#include <memory>
#include <string>

#include "platform/audio/VoiceBackend.h"

namespace tf {

// Opens the default OpenAL Soft device (the driver comes from ALSOFT_DRIVERS or the
// alsoft config). Empty, with the reason in *error, when no device can be opened.
std::unique_ptr<VoiceBackend> makeOpenAlBackend(int voiceCount, std::string* error);

}  // namespace tf
