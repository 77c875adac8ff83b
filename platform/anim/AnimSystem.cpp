#include "platform/anim/AnimSystem.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"

namespace tf {

void AnimSystem::advance(Scene& scene, float scaledDt) {
  // findAll hands back a snapshot, so a clip that switches objects off or on is safe.
  for (Animator* a : scene.findAll<Animator>())
    if (a->isActiveAndEnabled()) a->advance(scaledDt);
  for (Animation* a : scene.findAll<Animation>())
    if (a->isActiveAndEnabled()) a->advance(scaledDt);
}

}  // namespace tf
