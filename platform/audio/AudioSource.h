#pragma once
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Rolloff.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Plays a clip from its object's position. Besides its own clip it can fire any
// number of overlapping one-shots. Field changes are heard from the next frame on.
class AudioSource : public Component {
 public:
  TF_COMPONENT(AudioSource);
  Asset<AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // speed factor: 2 plays an octave up in half the time
  bool loop = false;
  bool playOnAwake = true;  // plays the clip whenever the source becomes enabled
  float spatialBlend = 0;   // 0 flat, 1 positional
  float minDistance = 1;    // metres of full volume around the source
  float maxDistance = 500;  // metres; attenuation stops (logarithmic) or reaches 0 (linear)
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  bool mute = false;

  // Plays `clip` from its start, cutting what the clip played before. Play and
  // PlayOneShot do nothing while the source is disabled or its object hidden.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);

  // True while the source's own clip plays (one-shots do not count; a paused clip
  // does not play).
  bool isPlaying() const;
  // Seconds into the source's own clip.
  float playbackTime() const;
  void setPlaybackTime(float seconds);

  // Destroys the object once its clip has finished (temporary sources).
  void destroyObjectWhenDone() { destroyObjectWhenDone_ = true; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update() override;

 private:
  Audio* audio() const;

  VoiceTicket main_;
  bool destroyObjectWhenDone_ = false;
};

}  // namespace tf
