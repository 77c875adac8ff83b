/*
 * Sets up animation for a runtime, at most once: the AnimatedProperties service also serves as the
 * mark that this has run.
 */
#include "platform/anim/Install.h"

#include <memory>

#include "platform/anim/AnimFiles.h"
#include "platform/anim/AnimSystem.h"
#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"

namespace tf {

void installAnim(Runtime& runtime) {
  if (runtime.service<AnimatedProperties>()) return;  // a second system would advance everything twice
  runtime.provide(std::make_unique<AnimatedProperties>());
  registerComponents<Animator, Animation>(runtime.types());
  // The loaders keep a reference to the runtime, so they must not be used after it is gone.
  runtime.assets().setLoader<AnimatorController>(
      "AnimatorController", [&runtime](const std::string& path) { return loadController(runtime, path); });
  runtime.assets().setLoader<AnimationClip>(
      "AnimationClip", [&runtime](const std::string& path) { return loadClip(runtime, path); });
  runtime.addSystem(std::make_unique<AnimSystem>());
}

}  // namespace tf
