#pragma once
// The output side of the audio module: a fixed set of voices that play clips. One
// implementation drives OpenAL Soft, the other only keeps time (headless runs).
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/audio/Rolloff.h"
#include "platform/core/Math.h"

namespace tf {

// Everything a voice needs to sound right, recomputed from its source every frame.
struct VoiceSettings {
  float gain = 1;   // 0..1, volume and mute already applied
  float pitch = 1;  // playback speed factor, >= 0
  bool loop = false;
  float spatialBlend = 0;  // 0 flat (no position), 1 fully positional
  Vec3 position{0, 0, 0};  // world, metres
  float minDistance = 1;   // metres
  float maxDistance = 500; // metres
  AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
};

enum class VoiceState { Stopped, Playing, Paused };

class VoiceBackend {
 public:
  virtual ~VoiceBackend() = default;

  virtual int voiceCount() const = 0;
  // False for the null backend: clips then skip decoding their samples.
  virtual bool playsSamples() const = 0;
  // Throws std::runtime_error when the device refuses the samples.
  virtual std::shared_ptr<const ClipBuffer> upload(const DecodedClip& clip) = 0;

  // Starts the clip from its beginning on the voice, replacing whatever it played.
  virtual void start(int voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void apply(int voice, const VoiceSettings& settings) = 0;
  // Stopping also lets go of the clip's buffer.
  virtual void stop(int voice) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
  virtual VoiceState state(int voice) const = 0;
  virtual float offset(int voice) const = 0;  // seconds into the clip
  virtual void setOffset(int voice, float seconds) = 0;

  virtual void setListener(const Vec3& position, const Quat& rotation) = 0;
  virtual void setListenerGain(float gain) = 0;
  // Called once per frame with the frame's unscaled length in seconds.
  virtual void advance(float seconds) = 0;
};

}  // namespace tf
