#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace tf {

class Tweens;

// A handle to one tween, returned by Tweens so that settings can be chained:
//   Tweens::of(runtime).move(obj, target, 1.5f).setEase(Ease::OutBack).setDelay(0.2f).onComplete(fn);
// Make the settings before the tween's first advance (in the frame it was started);
// later changes apply from the next advance on. A handle whose tween has ended
// ignores every call. Do not keep it beyond its runtime.
class Tween {
 public:
  Tween() = default;

  Tween& setEase(Ease ease);
  // Seconds of scaled time before the tween takes its start value and begins to move.
  Tween& setDelay(float seconds);
  // Called once when the tween reaches its end; never when it is cancelled or its
  // target is destroyed.
  Tween& onComplete(std::function<void()> callback);
  // Ends the tween where it is, without its completion.
  void cancel();
  bool isActive() const;
  uint64_t id() const { return id_; }

 private:
  friend class Tweens;
  Tween(Tweens* owner, uint64_t id) : owner_(owner), id_(id) {}
  Tweens* owner_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace tf
