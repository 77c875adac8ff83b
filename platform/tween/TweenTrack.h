#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/RecycledBlocks.h"
#include "platform/core/Ref.h"

namespace tf {

class Component;

// Which value of which object a tween drives. Two tweens with equal keys fight over
// one property; the later one prevails.
struct TweenKey {
  Id target;  // an object, or a component when ofComponent (the two id tables are separate)
  bool ofComponent = false;
  std::string property;
  bool operator==(const TweenKey&) const = default;
};

// One tweened property: takes its start value when the tween begins (after any
// delay), writes the blend towards the target, and lands exactly on the target.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // Tracks are made and ended all through play (a glint's sweeps, a gate's slide); their
  // blocks are recycled so that a new tween takes the block of one that has ended.
  static void* operator new(std::size_t size) { return takeRecycledBlock(size); }
  static void operator delete(void* track, std::size_t size) noexcept { returnRecycledBlock(track, size); }
  virtual TweenKey key() const = 0;
  // The object whose value moves (for a component's value, the component's object).
  virtual Id object() const = 0;
  // False once the target object or component is gone.
  virtual bool alive() const = 0;
  virtual void begin() = 0;
  // eased is the eased progress; back and elastic curves take it outside 0..1.
  virtual void apply(float eased) = 0;
  virtual void finish() = 0;
};

// Makes room for `count` tracks of every kind to start in play without asking the heap.
void reserveTweenTracks(std::size_t count);

enum class PositionSpace { World, Local, LocalX };

std::unique_ptr<TweenTrack> positionTrack(Object& target, PositionSpace space, const Vec3& to);
// Euler degrees; turns by the shortest way between the start and the target rotation.
std::unique_ptr<TweenTrack> rotationTrack(Object& target, bool local, const Vec3& toEulerDegrees);
// A float of a component reached through get/set, alive while that component exists
// (get and set are only called then, so they may hold a plain pointer to it).
std::unique_ptr<TweenTrack> valueTrack(Component& owner, std::string property, std::function<float()> get,
                                       std::function<void(float)> set, float to);

}  // namespace tf
