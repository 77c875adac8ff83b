#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// The lightning source's sounds: an impact or flicker for single strikes, and two
// looping stream sounds for continuous ones whose mix and pitch follow the source's
// branch amount and flickering strength.
class X_LB_Sounds : public Component {
 public:
  TF_COMPONENT(X_LB_Sounds);
  Asset<AudioClip> soundImpact;
  std::vector<Asset<AudioClip>> soundsFlicker;  // one is picked at random each time
  Ref<AudioSource> soundStreamHigh;
  Ref<AudioSource> soundStreamLow;

  void Init(AudioSource* source);
  void PlaySound(const Asset<AudioClip>& clip);
  void PlayRandomSound(const std::vector<Asset<AudioClip>>& clips);
  void PlayStreamSound();
  void BalanceStreamSound(float branchAmount);
  void PitchStreamSound(float flickeringStrength);
  void StopStreamSound();
  float PitchFlicker();

 private:
  Ref<AudioSource> sound;  // plays the single-strike sounds; the source hands it over
};

}  // namespace tf
