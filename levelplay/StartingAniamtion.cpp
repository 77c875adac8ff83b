#include "levelplay/StartingAniamtion.h"

#include "platform/core/Object.h"

namespace tf {

void StartingAniamtion::describe(ClassBuilder<StartingAniamtion>& c) {
  c.field("SelectiveObject", &StartingAniamtion::SelectiveObject)
      .field("Count", &StartingAniamtion::Count)
      .field("Anim", &StartingAniamtion::Anim)
      .field("AniamtionStartTimer", &StartingAniamtion::AniamtionStartTimer)
      .field("CountDownTimer", &StartingAniamtion::CountDownTimer)
      .field("ControlsCounter", &StartingAniamtion::ControlsCounter)
      .field("_audioSource", &StartingAniamtion::_audioSource);
}

void StartingAniamtion::start() {
  _audioSource = object().getComponent<AudioSource>();
  startRoutine(StartAniamtion(AniamtionStartTimer));
  startRoutine(StartCountDown(CountDownTimer));
}

Routine StartingAniamtion::StartAniamtion(float delay) {
  co_await wait(delay);
  Animator* anim = Anim.get();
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
