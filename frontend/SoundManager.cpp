/*
 * Plays one-shot sounds through the manager's own audio source and music through a second source
 * on an object made for it. StartMusic has to run before any track can play, because it creates
 * that second source; until then PlayMusicTrack and update return at once. After that, update
 * polls the source every frame and starts another track when the current one has ended.
 */
#include "frontend/SoundManager.h"

#include "frontend/MenuKeys.h"
#include "platform/core/Describe.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/PlayClipAtPoint.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

void DefaultSounds::describeRecord(Fields<DefaultSounds>& f) {
  f.TF_FIELD(countdownSound)
      .TF_FIELD(startRaceSound)
      .TF_FIELD(checkpointSound)
      .TF_FIELD(speedTrapSound);
}

void AdditionalGameSounds::describeRecord(Fields<AdditionalGameSounds>& f) {
  f.TF_FIELD(soundName).TF_FIELD(sound);
}

void SoundManager::describe(ClassBuilder<SoundManager>& c) {
  c.TF_STATIC(instance)
      .TF_STATE(audioSource)
      .TF_FIELD(defaultSounds)
      .TF_FIELD(additionalGameSounds)
      .TF_FIELD(musicStart)
      .TF_FIELD(playMode)
      .TF_FIELD(musicVolume)
      .TF_FIELD(backgroundMusic)
      .TF_STATE(bgmAudio)
      .TF_STATE(trackIndex)
      .TF_STATE(lastIndex)
      .TF_OP(SetVolume)
      .op("PlaySound", &SoundManager::playNamedFlat)
      .TF_OP(StartMusic)
      .TF_OP(PlayMusicTrack)
      .TF_OP(NewRandomTrack);
}

void SoundManager::awake() {
  // The manager that wakes last is the one the static reference points to.
  instance = this;
  audioSource = object().getComponent<AudioSource>();
  SetVolume();
}

void SoundManager::start() {
  // With the other two settings no music plays until something calls StartMusic.
  if (musicStart == MusicStart::Immediate) StartMusic();
}

void SoundManager::SetVolume() { AudioListener::setVolume(runtime(), menukeys::masterVolume(runtime())); }

void SoundManager::PlaySound(const std::string& name, bool sound2D) {
  AudioSource* source = audioSource.get();
  if (!source) return;
  // The source is shared by the one-shot calls, so the blend is set again before each shot instead
  // of relying on what the last one left.
  source->spatialBlend = sound2D ? 0.f : 1.f;
  for (const AdditionalGameSounds& entry : additionalGameSounds)
    if (entry.soundName == name) source->PlayOneShot(entry.sound);
}

void SoundManager::PlaySoundAtLocation(const std::string& name, const Vec3& location) {
  if (AudioSource* source = audioSource.get()) source->spatialBlend = 1;
  for (const AdditionalGameSounds& entry : additionalGameSounds)
    if (entry.soundName == name) playClipAtPoint(runtime(), entry.sound, location);
}

void SoundManager::PlayDefaultSound(const Asset<AudioClip>& clip) {
  AudioSource* source = audioSource.get();
  if (!source) return;
  source->spatialBlend = 0;
  source->PlayOneShot(clip);
}

void SoundManager::PlayClip(const Asset<AudioClip>& clip, const Vec3& position, float volume, float minDistance) {
  // The distance goes on the shot's own source, which leaves the manager's shared source as it
  // was.
  if (Object* shot = playClipAtPoint(runtime(), clip, position, volume))
    if (auto* source = shot->getComponent<AudioSource>()) source->minDistance = minDistance;
}

void SoundManager::StartMusic() {
  if (backgroundMusic.empty()) return;
  Object& holder = scene().createObject("Background Music");
  AudioSource* source = holder.addComponent<AudioSource>();
  source->playOnAwake = false;
  // A single track loops inside the source, so update does not see it end. With two or more, the
  // end of a track is what makes update move on.
  source->loop = backgroundMusic.size() == 1;
  source->spatialBlend = 0;
  source->volume = musicVolume;
  bgmAudio = source;
  const int count = static_cast<int>(backgroundMusic.size());
  PlayMusicTrack(playMode == PlayMode::Random ? runtime().random().range(0, count) : 0);
}

void SoundManager::PlayMusicTrack(int index) {
  AudioSource* source = bgmAudio.get();
  if (!source) return;
  if (index < 0 || index >= static_cast<int>(backgroundMusic.size())) {
    log("SoundManager: no music track " + std::to_string(index));
    return;
  }
  source->clip = backgroundMusic[static_cast<size_t>(index)];
  source->Play();
  lastIndex = index;
}

void SoundManager::NewRandomTrack() {
  const int count = static_cast<int>(backgroundMusic.size());
  // A draw equal to the last track is repeated, so no track follows itself. The count test lets a
  // lone track through, which would otherwise loop here forever.
  int index = runtime().random().range(0, count);
  while (count > 1 && index == lastIndex) index = runtime().random().range(0, count);
  PlayMusicTrack(index);
}

void SoundManager::update() {
  AudioSource* source = bgmAudio.get();
  if (!source) return;
  if (!source->isPlaying()) {
    if (playMode == PlayMode::Random) {
      NewRandomTrack();
    } else {
      // With three tracks the order runs 0, 1, 2, 0. Only this line moves trackIndex, so a track
      // started by a direct PlayMusicTrack call does not shift the order.
      trackIndex = trackIndex + 1 >= static_cast<int>(backgroundMusic.size()) ? 0 : trackIndex + 1;
      PlayMusicTrack(trackIndex);
    }
  }
  source->volume = musicVolume;
}

}  // namespace tf
