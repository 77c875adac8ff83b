#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

// Four clip slots the scenes fill; nothing plays them.
struct DefaultSounds {
  TF_RECORD(DefaultSounds);
  Asset<AudioClip> countdownSound;
  Asset<AudioClip> startRaceSound;
  Asset<AudioClip> checkpointSound;
  Asset<AudioClip> speedTrapSound;
};

// One entry of the named sound table.
struct AdditionalGameSounds {
  TF_RECORD(AdditionalGameSounds);
  std::string soundName;
  Asset<AudioClip> sound;
};

enum class MusicStart { Immediate, BeforeCountdown, AfterCountdown };
enum class PlayMode { Order, Random };

// The scene's audio hub: applies the stored master volume, plays interface sounds by
// name and runs the background music, one track after another or shuffled.
class SoundManager : public Component {
 public:
  TF_COMPONENT(SoundManager);
  static inline Ref<SoundManager> instance;

  DefaultSounds defaultSounds;
  std::vector<AdditionalGameSounds> additionalGameSounds;
  MusicStart musicStart = MusicStart::Immediate;
  PlayMode playMode = PlayMode::Order;
  float musicVolume = 0.25f;  // of the music source, reapplied every frame
  std::vector<Asset<AudioClip>> backgroundMusic;

  // Sets the global listener volume to the stored master volume.
  void SetVolume();
  // Every table entry of that name sounds, flat when sound2D, else from the manager.
  void PlaySound(const std::string& name, bool sound2D);
  void PlaySoundAtLocation(const std::string& name, const Vec3& location);
  void PlayDefaultSound(const Asset<AudioClip>& clip);
  void PlayClip(const Asset<AudioClip>& clip, const Vec3& position, float volume, float minDistance);
  void StartMusic();
  void PlayMusicTrack(int index);
  void NewRandomTrack();

  AudioSource* music() const { return bgmAudio.get(); }
  int currentTrack() const { return lastIndex; }

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  // Content names a sound in a button's call; the table entries are flat click sounds.
  void playNamedFlat(const std::string& name) { PlaySound(name, true); }

  Ref<AudioSource> audioSource;
  Ref<AudioSource> bgmAudio;
  int trackIndex = 0;
  int lastIndex = 0;
};

}  // namespace tf

TF_ENUM(tf::MusicStart, "Immediate", "BeforeCountdown", "AfterCountdown");
TF_ENUM(tf::PlayMode, "Order", "Random");
