#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"

namespace tf {

class AudioClip;
class AudioListener;
class AudioSource;
class VoiceBackend;

// A claim on one voice of the pool; it goes stale once the voice is reclaimed.
struct VoiceTicket {
  int index = -1;
  uint64_t serial = 0;
};

// The audio service: the output backend, the fixed pool of voices shared by every
// source, the listener and its volume. Sources reach it through the runtime; game
// code uses AudioSource, AudioListener and playClipAtPoint instead.
class Audio {
 public:
  explicit Audio(std::unique_ptr<VoiceBackend> backend);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  VoiceBackend& backend() { return *backend_; }
  bool playsSamples() const;

  // The master gain of everything audible, music included; never below 0.
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);

  // The source's own clip, from its start. Empty when the clip cannot be played.
  VoiceTicket playMain(AudioSource& source, std::shared_ptr<AudioClip> clip);
  // A one-shot beside whatever the source plays. When every voice is busy the oldest
  // one-shot is cut; a source's main clip is never cut for a one-shot.
  bool playOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale);
  void stop(const VoiceTicket& ticket);
  bool isPlaying(const VoiceTicket& ticket) const;
  float offset(const VoiceTicket& ticket) const;
  void setOffset(const VoiceTicket& ticket, float seconds);

  // Every voice of one source: its main clip and its one-shots.
  void stopAll(Id source);
  void pauseAll(Id source);
  void resumeAll(Id source);

  int busyVoiceCount() const;  // playing or paused
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  // The most recently enabled listener hears the scene.
  void addListener(AudioListener& listener);
  void removeListener(AudioListener& listener);

  // Once per frame after every component has moved: voices follow their sources,
  // finished voices return to the pool, the listener follows its object.
  void update(float unscaledSeconds);

 private:
  enum class Role { Free, Main, OneShot };
  struct Voice {
    Role role = Role::Free;
    Ref<AudioSource> owner;
    uint64_t serial = 0;  // order of starting: the oldest one-shot has the smallest
    float volumeScale = 1;
    std::shared_ptr<AudioClip> clip;  // keeps the samples alive while they play
  };

  int claimVoice();
  void release(Voice& voice, int index);
  void applySettings(int index);
  const Voice* voiceOf(const VoiceTicket& ticket) const;

  std::unique_ptr<VoiceBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<Ref<AudioListener>> listeners_;
  uint64_t nextSerial_ = 1;
  float listenerVolume_ = 1;
};

}  // namespace tf
