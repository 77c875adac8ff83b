#pragma once
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// The start sequence: reveals the countdown display and starts the start animation and
// its sound after delays the level sets.
class StartingAniamtion : public Component {
 public:
  TF_COMPONENT(StartingAniamtion);
  ObjectRef SelectiveObject;
  ObjectRef Count;
  Ref<Animator> Anim;
  float AniamtionStartTimer = 0;  // seconds before the start animation
  float CountDownTimer = 0;       // seconds before the countdown display
  float ControlsCounter = 0;
  Ref<AudioSource> _audioSource;

  Routine StartAniamtion(float delay);
  Routine StartCountDown(float delay);

  // The start sound follows the start animation after this many seconds.
  static constexpr float kSoundAfterAnimation = 2.f;

 protected:
  void start() override;
};

}  // namespace tf
