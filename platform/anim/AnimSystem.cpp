#include "platform/anim/AnimSystem.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"

namespace tf {

void AnimSystem::sceneLoaded(Scene& scene) {
  scene.findAll(animators_, true);
  for (Animator* a : animators_) a->prepare();
  scene.findAll(animations_, true);
}

void AnimSystem::advance(Scene& scene, float scaledDt) {
  // A snapshot, so a clip that switches objects off or on is safe; one that destroys
  // an object does so at the end of the frame, after this pass.
  scene.findAll(animators_);
  for (Animator* a : animators_)
    if (a->isActiveAndEnabled()) a->advance(scaledDt);
  scene.findAll(animations_);
  for (Animation* a : animations_)
    if (a->isActiveAndEnabled()) a->advance(scaledDt);
}

}  // namespace tf
