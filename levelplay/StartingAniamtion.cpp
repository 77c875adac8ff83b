/*
 * Runs two independent delayed sequences from level start: one enables the animator and later
 * plays the sound, the other switches on the countdown display.
 */
#include "levelplay/StartingAniamtion.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"

namespace tf {

void StartingAniamtion::describe(ClassBuilder<StartingAniamtion>& c) {
  c.TF_FIELD(SelectiveObject)
      .TF_FIELD(Count)
      .TF_FIELD(Anim)
      .TF_FIELD(AniamtionStartTimer)
      .TF_FIELD(CountDownTimer)
      .TF_FIELD(ControlsCounter)
      .TF_STATE(_audioSource);
}

void StartingAniamtion::start() {
  // Looked up before the routines start, since StartAniamtion plays through it.
  _audioSource = object().getComponent<AudioSource>();
  startRoutine(StartAniamtion(AniamtionStartTimer));
  startRoutine(StartCountDown(CountDownTimer));
}

Routine StartingAniamtion::StartAniamtion(float delay) {
  co_await wait(delay);
  Animator* anim = Anim.get();
  // Without an animator the routine ends here, so the sound is skipped too.
  if (!anim) co_return;
  anim->setEnabled(true);
  co_await wait(kSoundAfterAnimation);
  if (AudioSource* sound = _audioSource.get()) sound->Play();
}

Routine StartingAniamtion::StartCountDown(float delay) {
  co_await wait(delay);
  if (Object* display = Count.get()) display->setActive(true);
}

}  // namespace tf
