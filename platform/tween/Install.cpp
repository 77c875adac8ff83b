#include "platform/tween/Install.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace tf {

void installTween(Runtime& runtime) {
  if (runtime.service<Tweens>()) return;  // a second install would advance every tween twice
  Tweens& tweens = runtime.provide(std::make_unique<Tweens>());
  runtime.addSystem(std::make_unique<TweenSystem>(tweens));
}

}  // namespace tf
