#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTrack.h"

namespace tf {

class Component;
class Object;
class Runtime;

// The runtime's running tweens, advanced in scaled time by the tween system after the
// routines of each frame. Several tweens may drive one property at once: the one
// started later prevails and the earlier one stops writing for good, though it keeps
// its clock and still completes. A tween whose target is destroyed ends silently.
class Tweens {
 public:
  // Throws std::logic_error when installTween has not been called on this runtime.
  static Tweens& of(Runtime& runtime);
  Tweens();

  // Durations are seconds of scaled time; a duration of 0 lands on the target at the
  // next advance. Rotations are Euler degrees and turn the short way.
  Tween move(Object& target, const Vec3& worldPosition, float seconds);
  Tween moveLocal(Object& target, const Vec3& localPosition, float seconds);
  Tween moveLocalX(Object& target, float localX, float seconds);
  Tween rotate(Object& target, const Vec3& worldEulerDegrees, float seconds);
  Tween rotateLocal(Object& target, const Vec3& localEulerDegrees, float seconds);
  // Any float of a component, e.g. a camera's field of view, through its own getter
  // and setter; `property` names it so that tweens of the same value supersede each other.
  Tween value(Component& owner, const std::string& property, std::function<float()> get, std::function<void(float)> set,
              float to, float seconds);
  // A float field of a component by its reflected name ("fieldOfView").
  // Throws FieldError when the component has no such field or it is not a number.
  Tween field(Component& owner, const std::string& fieldName, float to, float seconds);

  void advance(float scaledDt);
  // Ends every tween of the object and of its components' values, without completion.
  void cancelAll(const Object& target);
  bool isTweening(const Object& target) const;
  size_t activeCount() const;

 private:
  friend class Tween;
  struct Running {
    uint64_t id = 0;
    std::unique_ptr<TweenTrack> track;
    TweenKey key;  // the track's, kept so that rivals are found without rebuilding it
    float duration = 0;  // seconds
    float delay = 0;     // seconds
    double elapsed = 0;  // seconds since start, delay included
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
    bool begun = false;
    bool superseded = false;
    bool ended = false;
  };

  Tween start(std::unique_ptr<TweenTrack> track, float seconds);
  Running* find(uint64_t id);
  const Running* find(uint64_t id) const;
  void begin(Running& r);

  std::vector<Running> running_;  // in start order
  // The completions of one advance; kept, with its capacity, from one advance to the next.
  std::vector<std::function<void()>> completing_;
  uint64_t nextId_ = 1;
};

}  // namespace tf
