/*
 * Plays clips on an OpenAL device, with a fixed pool of sources as the voices and uploaded buffers
 * as the clips' samples. makeOpenAlBackend opens the device and creates the sources; start
 * attaches a buffer and calls apply, which also serves alone to update a running voice. The
 * backend and its buffers share the device, which closes when the last of them goes. OpenAL calls
 * act on the current context, so methods that reach the device first make their own context
 * current. apply places partly flat voices from the pose last given to setListener, so that pose
 * should be set first.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tf {
namespace {

// The device and its context. Buffers hold on to it, so a clip that outlives the
// audio service (the asset cache goes last) still frees its buffer on a live context.
struct AlDevice {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  ~AlDevice() {
    // A context has to be released before it is destroyed, and the device closes only after its
    // context is gone. The null checks let a half-opened device be cleaned up by the same code.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

// Makes the device's context current for the lifetime of the guard and restores the
// previous one (several runtimes may live in one process, as in tests).
class CurrentContext {
 public:
  explicit CurrentContext(const AlDevice& d) : previous_(alcGetCurrentContext()) {
    // Guards may nest: pause holds one while it calls state, which makes another. The inner one
    // finds the context already current and changes nothing on either end.
    if (previous_ != d.context) alcMakeContextCurrent(d.context);
  }
  ~CurrentContext() {
    // When no context was current before, the device's own one is left current.
    if (previous_ && previous_ != alcGetCurrentContext()) alcMakeContextCurrent(previous_);
  }
  CurrentContext(const CurrentContext&) = delete;
  CurrentContext& operator=(const CurrentContext&) = delete;

 private:
  ALCcontext* previous_;
};

// Owns one device buffer. The shared device keeps the context alive until the buffer's id has been
// deleted.
class AlBuffer final : public ClipBuffer {
 public:
  AlBuffer(std::shared_ptr<AlDevice> device, ALuint id) : device_(std::move(device)), id_(id) {}
  ~AlBuffer() override {
    // The last reference may be dropped while another runtime's context is current, and the id has
    // meaning only on its own device.
    CurrentContext current(*device_);
    alDeleteBuffers(1, &id_);
  }
  ALuint id() const { return id_; }

 private:
  std::shared_ptr<AlDevice> device_;
  ALuint id_;
};

class OpenAlBackend final : public VoiceBackend {
 public:
  OpenAlBackend(std::shared_ptr<AlDevice> device, std::vector<ALuint> sources, bool perSourceModel,
                bool spatializeSwitch)
      : device_(std::move(device)),
        sources_(std::move(sources)),
        perSourceModel_(perSourceModel),
        spatializeSwitch_(spatializeSwitch) {}

  ~OpenAlBackend() override {
    CurrentContext current(*device_);
    // Sources let go of their buffers before they are deleted, so clips that live on can delete
    // those buffers later.
    for (ALuint s : sources_) {
      alSourceStop(s);
      alSourcei(s, AL_BUFFER, 0);
    }
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  }

  int voiceCount() const override { return static_cast<int>(sources_.size()); }
  bool playsSamples() const override { return true; }

  std::shared_ptr<const ClipBuffer> upload(const DecodedClip& clip) override {
    CurrentContext current(*device_);
    // Clears any earlier error, so that the check below speaks only for alGenBuffers.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) throw std::runtime_error("the audio device has no room for another clip");
    // The id gets its owner before the samples go in; if the device refuses them, the throw below
    // deletes the buffer.
    auto buffer = std::make_shared<AlBuffer>(device_, id);
    ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(id, format, clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)),
                 clip.frequency);
    if (alGetError() != AL_NO_ERROR) throw std::runtime_error("the audio device refused the samples");
    return buffer;
  }

  void start(int voice, const AudioClip& clip, const VoiceSettings& settings) override {
    CurrentContext current(*device_);
    ALuint s = sources_[voice];
    // OpenAL refuses to change the buffer of a playing or paused source, so the voice is stopped
    // first.
    alSourceStop(s);
    // A clip without a buffer of this backend's kind gives null: the voice is emptied, takes the
    // settings and stays silent.
    auto* buffer = dynamic_cast<const AlBuffer*>(clip.buffer());
    alSourcei(s, AL_BUFFER, buffer ? static_cast<ALint>(buffer->id()) : 0);
    apply(voice, settings);
    if (buffer) alSourcePlay(s);
  }

  void apply(int voice, const VoiceSettings& v) override {
    CurrentContext current(*device_);
    ALuint s = sources_[voice];
    alSourcef(s, AL_GAIN, v.gain);
    alSourcef(s, AL_PITCH, v.pitch);
    alSourcei(s, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    // The floor keeps the reference distance above zero, since the inverse curve divides by a
    // distance built from it. The maximum below is then held at or above this minimum.
    float minDistance = std::max(v.minDistance, 0.001f);
    alSourcef(s, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(s, AL_MAX_DISTANCE, std::max(v.maxDistance, minDistance));
    // With a factor of 1 the inverse curve is exactly minDistance / distance: at minimum 2 and
    // distance 8 it gives 2 / (2 + (8 - 2)) = 0.25.
    alSourcef(s, AL_ROLLOFF_FACTOR, 1.f);
    if (perSourceModel_)
      alSourcei(s, AL_DISTANCE_MODEL,
                v.rolloff == AudioRolloffMode::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    // Left alone, the device places a stereo clip's channels beside the listener
    // wherever the source is; a positional source is heard from its position whatever
    // its clip's channels.
    if (spatializeSwitch_) alSourcei(s, AL_SOURCE_SPATIALIZE_SOFT, v.spatialBlend > 0 ? AL_TRUE : AL_FALSE);
    // A fully positional source is given in world space and the device works out its offset from
    // the listener. Below 1 the offset is worked out here and scaled: a source 10 m ahead at blend
    // 0.5 is placed 5 m ahead.
    if (v.spatialBlend >= 1) {
      alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
      alSource3f(s, AL_POSITION, v.position.x, v.position.y, v.position.z);
    } else {
      // A partly flat source sits at a fraction of its true offset from the listener:
      // at 0 it is on the listener, unpanned and unattenuated.
      Vec3 local = glm::inverse(listenerRotation_) * (v.position - listenerPosition_) * std::max(v.spatialBlend, 0.f);
      // Relative positions are read along the listener's own axes, which is why the offset was
      // turned by the inverse rotation.
      alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(s, AL_POSITION, local.x, local.y, local.z);
    }
  }

  void stop(int voice) override {
    CurrentContext current(*device_);
    alSourceStop(sources_[voice]);
    // Detaching the buffer matters as much as stopping: OpenAL will not delete a buffer that a
    // source still holds.
    alSourcei(sources_[voice], AL_BUFFER, 0);
  }
  void pause(int voice) override {
    CurrentContext current(*device_);
    if (state(voice) == VoiceState::Playing) alSourcePause(sources_[voice]);
  }
  void resume(int voice) override {
    CurrentContext current(*device_);
    // Playing a source that isn't paused would start it from the beginning, so other states are
    // left alone.
    if (state(voice) == VoiceState::Paused) alSourcePlay(sources_[voice]);
  }
  VoiceState state(int voice) const override {
    CurrentContext current(*device_);
    // Stopped is the answer if the query fails, and a source that was never played also reads as
    // stopped.
    ALint st = AL_STOPPED;
    alGetSourcei(sources_[voice], AL_SOURCE_STATE, &st);
    if (st == AL_PLAYING) return VoiceState::Playing;
    if (st == AL_PAUSED) return VoiceState::Paused;
    return VoiceState::Stopped;
  }
  float offset(int voice) const override {
    CurrentContext current(*device_);
    ALfloat seconds = 0;
    alGetSourcef(sources_[voice], AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  void setOffset(int voice, float seconds) override {
    CurrentContext current(*device_);
    alGetError();
    alSourcef(sources_[voice], AL_SEC_OFFSET, std::max(seconds, 0.f));
    alGetError();  // an offset beyond the clip is ignored, as the device does
  }

  void setListener(const Vec3& position, const Quat& rotation) override {
    CurrentContext current(*device_);
    listenerPosition_ = position;
    listenerRotation_ = rotation;
    // An unrotated listener looks along -z with +y up. OpenAL takes the two directions as six
    // floats, forward first.
    Vec3 at = rotation * Vec3(0, 0, -1);
    Vec3 up = rotation * Vec3(0, 1, 0);
    ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
  }
  void setListenerGain(float gain) override {
    CurrentContext current(*device_);
    alListenerf(AL_GAIN, gain);
  }
  void advance(float) override {}

 private:
  std::shared_ptr<AlDevice> device_;
  std::vector<ALuint> sources_;
  bool perSourceModel_;
  bool spatializeSwitch_;
  // The last pose given to setListener, kept for apply's listener-space offsets.
  Vec3 listenerPosition_{0, 0, 0};
  Quat listenerRotation_{1, 0, 0, 0};
};

}  // namespace

std::unique_ptr<VoiceBackend> makeOpenAlBackend(int voiceCount, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<VoiceBackend> {
    if (error) *error = why;
    return nullptr;
  };
  // Shared from the start, so a failed return closes whatever had been opened.
  auto device = std::make_shared<AlDevice>();
  device->device = alcOpenDevice(nullptr);
  if (!device->device) return fail("no audio output device could be opened");
  device->context = alcCreateContext(device->device, nullptr);
  if (!device->context) return fail("the audio device refused a context");
  CurrentContext current(*device);
  alcMakeContextCurrent(device->context);

  // Pitch is a speed control here, not a Doppler side effect of moving sources.
  alDopplerFactor(0.f);
  bool perSourceModel = alIsExtensionPresent("AL_EXT_source_distance_model");
  // Without this switch the device ignores the model that apply sets on a source.
  if (perSourceModel) alEnable(AL_SOURCE_DISTANCE_MODEL);
  // The context-wide curve, which applies to all sources when they can't choose their own.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  bool spatializeSwitch = alIsExtensionPresent("AL_SOFT_source_spatialize");

  std::vector<ALuint> sources;
  sources.reserve(static_cast<size_t>(voiceCount));
  alGetError();
  // Sources are made one at a time so that a device with fewer to give still works: if 32 are
  // asked for and the 21st fails, voiceCount() is 20.
  for (int i = 0; i < voiceCount; ++i) {
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) break;
    sources.push_back(s);
  }
  if (sources.empty()) return fail("the audio device has no voices");
  return std::make_unique<OpenAlBackend>(std::move(device), std::move(sources), perSourceModel,
                                         spatializeSwitch);
}

}  // namespace tf
