#include "platform/anim/AnimSystem.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace tf {

void AnimSystem::sceneLoaded(Scene& scene) {
  findAll(scene);
  for (Animator* a : allAnimators_) a->prepare();
}

void AnimSystem::sceneUnloading(Scene&) {
  scene_ = nullptr;
  allAnimators_.clear();
  allAnimations_.clear();
}

void AnimSystem::findAll(Scene& scene) {
  scene.findAll(allAnimators_, true);
  scene.findAll(allAnimations_, true);
  membership_ = scene.membershipVersion();
  scene_ = &scene;
}

namespace {

// The shown ones of `all`, in scene order: what Scene::findAll would find, without
// asking every component of the scene what it is.
template <class T>
void takeShown(const std::vector<T*>& all, std::vector<T*>& shown) {
  shown.clear();
  for (T* a : all)
    if (!a->destroyPending() && a->object().activeInHierarchy()) shown.push_back(a);
}

}  // namespace

void AnimSystem::advance(Scene& scene, float scaledDt) {
  // Every animator and animation of the scene, found again only when components have
  // joined or left it: a per-frame search of every component cost as much as the
  // rest of a headless frame outside the physics step.
  if (&scene != scene_ || scene.membershipVersion() != membership_) findAll(scene);
  // A snapshot, so a clip that switches objects off or on is safe; one that destroys
  // an object does so at the end of the frame, after this pass.
  takeShown(allAnimators_, animators_);
  for (Animator* a : animators_)
    if (a->isActiveAndEnabled()) a->advance(scaledDt);
  takeShown(allAnimations_, animations_);
  for (Animation* a : animations_)
    if (a->isActiveAndEnabled()) a->advance(scaledDt);
}

}  // namespace tf
