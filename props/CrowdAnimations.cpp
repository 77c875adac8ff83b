/*
 * Sets the animator's index once at start; on each Player entry it plays AnimName if Fall is set
 * and enables the sound if AudioBool is set.
 */
#include "props/CrowdAnimations.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace tf {

void CrowdAnimations::describe(ClassBuilder<CrowdAnimations>& c) {
  c.TF_FIELD(AnimationValue)
      .TF_STATE(Anim)
      .TF_STATE(Audio)
      .TF_FIELD(AudioBool)
      .TF_FIELD(Fall)
      .TF_FIELD(AnimName);
}

void CrowdAnimations::start() {
  Anim = object().getComponent<Animator>();
  // AudioBool must already be set at this point, since the sound is looked up nowhere else.
  if (AudioBool) Audio = object().getComponent<AudioSource>();
  if (Animator* anim = Anim.get()) anim->setInteger("index", AnimationValue);
}

void CrowdAnimations::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (Fall)
    if (Animator* anim = Anim.get()) anim->play(AnimName);
  if (AudioBool)
    if (AudioSource* audio = Audio.get()) audio->setEnabled(true);
}

}  // namespace tf
