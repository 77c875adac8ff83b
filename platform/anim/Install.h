#pragma once

namespace tf {

class Runtime;

// Registers Animator and Animation, the loaders of controllers ("AnimatorController")
// and clips ("AnimationClip"), the AnimatedProperties service (other modules add
// their typed accessors to it) and the system that advances both components.
void installAnim(Runtime& runtime);

}  // namespace tf
