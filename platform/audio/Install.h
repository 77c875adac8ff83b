#pragma once
#include <memory>

namespace tf {

class Runtime;
class VoiceBackend;

enum class AudioBackendKind {
  OpenAl,  // the default OpenAL Soft device (tests pick its "wave" file writer)
  Null,    // headless: silent, but clips know their lengths and sources keep time
};

// Registers AudioSource and AudioListener, the AudioClip loader (WAV/OGG), the audio
// service and its system. When no OpenAL device opens, the game runs silent on the
// null backend and the log says why.
void installAudio(Runtime& runtime, AudioBackendKind backend);
// The same on a backend of the caller's (tests watch what the voices are told).
void installAudio(Runtime& runtime, std::unique_ptr<VoiceBackend> backend);

}  // namespace tf
