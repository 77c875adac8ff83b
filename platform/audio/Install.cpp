/*
 * Sets up sound for a runtime: it picks an output backend, wraps it in the Audio service, and
 * connects clip loading and the per-frame system to that service. A clip's path runs from the
 * content file through decodeClip to the backend's upload, and ends in an AudioClip. Whether
 * samples are decoded at all depends on the backend chosen here.
 */
#include "platform/audio/Install.h"

#include <stdexcept>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/audio/NullBackend.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/VoiceBackend.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

// Enough for music, an engine loop, crowd and a burst of impacts and clicks at once.
constexpr int kVoiceCount = 32;

std::unique_ptr<VoiceBackend> openBackend(Runtime& runtime, AudioBackendKind kind) {
  if (kind == AudioBackendKind::OpenAl) {
    std::string error;
    // A null result has filled in the reason, and control falls through to the null backend with
    // the same number of voices, so callers get a backend either way.
    if (auto backend = makeOpenAlBackend(kVoiceCount, &error)) return backend;
    runtime.log().write("Audio: " + error + "; the game runs silent");
  }
  return makeNullBackend(kVoiceCount);
}

std::shared_ptr<AudioClip> loadClip(Runtime& runtime, Audio& audio, const std::string& path) {
  std::string error;
  auto bytes = readContentFile(runtime, path, &error);
  if (!bytes) throw std::runtime_error("cannot load sound \"" + path + "\": " + error);
  try {
    DecodedClip decoded = decodeClip(*bytes, audio.playsSamples());
    // With no samples to upload the buffer stays null, and the clip carries just its channels,
    // frequency and frame count.
    auto buffer = audio.playsSamples() ? audio.backend().upload(decoded) : nullptr;
    return std::make_shared<AudioClip>(decoded.channels, decoded.frequency, decoded.frames, std::move(buffer));
  } catch (const std::runtime_error& e) {
    // Failures from decoding and from uploading both gain the path here.
    throw std::runtime_error("sound \"" + path + "\" " + e.what());
  }
}

}  // namespace

void installAudio(Runtime& runtime, AudioBackendKind kind) { installAudio(runtime, openBackend(runtime, kind)); }

void installAudio(Runtime& runtime, std::unique_ptr<VoiceBackend> backend) {
  registerComponents<AudioSource, AudioListener>(runtime.types());
  Audio& audio = runtime.provide(std::make_unique<Audio>(std::move(backend)));
  // The loader and the system both keep a reference to the service, so it has to be provided
  // before either is made.
  runtime.assets().setLoader<AudioClip>(
      "AudioClip", [&runtime, &audio](const std::string& path) { return loadClip(runtime, audio, path); });
  runtime.addSystem(std::make_unique<AudioSystem>(audio));
}

}  // namespace tf
