/*
 * Lets an object play sounds through the shared audio service. The main clip is tracked by the
 * ticket in main_, while one-shots are reached by this component's id. Without the service, the
 * playback calls do nothing and the queries give false or 0.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  c.TF_FIELD(clip)
      .TF_FIELD(volume)
      .TF_FIELD(pitch)
      .TF_FIELD(loop)
      .TF_FIELD(playOnAwake)
      .TF_FIELD(spatialBlend)
      .TF_FIELD(minDistance)
      .TF_FIELD(maxDistance)
      .TF_FIELD(rolloffMode)
      .TF_FIELD(mute)
      .TF_OP(Play)
      .TF_OP(Stop)
      .TF_OP(Pause)
      .TF_OP(UnPause);
}

Audio* AudioSource::audio() const { return runtime().service<Audio>(); }

// A disabled source or one on a hidden object stays silent, as it would if it had
// been switched off while playing.
void AudioSource::Play() {
  Audio* a = audio();
  if (!a || !isActiveAndEnabled()) return;
  // Only the old main clip is stopped; one-shots go on. This happens before the clip check, so
  // Play with an empty clip silences the previous one.
  a->stop(main_);
  main_ = {};
  if (!clip) return;
  main_ = a->playMain(*this, clip.shared());
  // The clip is known to be set here, so a negative index means that no voice could be claimed.
  if (main_.index < 0) log("Audio: every voice is busy; " + object().path() + " cannot play " + clip.path());
}

void AudioSource::Stop() {
  if (Audio* a = audio()) a->stopAll(id());
  main_ = {};
}

void AudioSource::Pause() {
  if (Audio* a = audio()) a->pauseAll(id());
}

void AudioSource::UnPause() {
  if (Audio* a = audio()) a->resumeAll(id());
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
  Audio* a = audio();
  if (a && oneShot && isActiveAndEnabled()) a->playOneShot(*this, oneShot.shared(), volumeScale);
}

bool AudioSource::isPlaying() const {
  const Audio* a = audio();
  return a && a->isPlaying(main_);
}

float AudioSource::playbackTime() const {
  const Audio* a = audio();
  return a ? a->offset(main_) : 0.f;
}

void AudioSource::setPlaybackTime(float seconds) {
  // Acts only on a clip that holds a voice; a time set before Play is not remembered.
  if (Audio* a = audio()) a->setOffset(main_, seconds);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::onDisable() { Stop(); }

void AudioSource::onDestroy() { Stop(); }

void AudioSource::update() {
  // A clip that never got a voice also counts as done, so a temporary source does not linger. The
  // pending check avoids asking for destruction twice.
  if (destroyObjectWhenDone_ && !isPlaying() && !object().destroyPending()) scene().destroy(object());
}

}  // namespace tf
