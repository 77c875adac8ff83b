#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Ref.h"

namespace tf {

class Object;

// Values for some of an animated object's channels, by channel index. Rotations are
// held as quaternions (x, y, z, w) so that blends take the short way.
struct Pose {
  std::vector<Sample> values;
  std::vector<uint8_t> written;
  void reset(size_t channelCount);
};

// The values that clips of one animated object drive: each child transform
// property or component property named by a curve, with its rest value (what it
// was before any clip touched it), which a blend falls back to where only one side
// animates the channel.
class Channels {
 public:
  Channels(Object& root, const AnimatedProperties* properties, std::string owner);

  // Channel index of each curve of the clip (-1 where its target is missing; the
  // log says so once). Cached per clip.
  const std::vector<int>& bind(const std::shared_ptr<const AnimationClip>& clip);
  size_t size() const { return channels_.size(); }

  // Adds the clip at `time` (seconds, already wrapped or clamped) into the pose.
  void sample(const std::shared_ptr<const AnimationClip>& clip, float time, Pose& into);
  // into = blend(into or rest, other or rest, t) on every channel either one writes
  // (a cross-fade), or with `overlay` only where `other` writes (a layer on top
  // leaves the channels it does not animate to the layers below).
  void blend(Pose& into, const Pose& other, float t, bool overlay = false) const;
  // Writes the pose's channels to their targets; missing targets are skipped.
  void apply(const Pose& pose);

 private:
  struct Channel {
    ObjectRef object;
    CurveTarget target;
    Ref<Component> component;
    std::string componentName, property;
    PropertyAccessor access;
    Sample rest{};
  };
  int channelFor(const Curve& curve);
  Sample read(Channel& c);
  Sample blendOne(const Channel& c, const Sample& a, const Sample& b, float t) const;

  ObjectRef root_;
  const AnimatedProperties* properties_;
  std::string owner_;
  std::vector<Channel> channels_;
  struct Bound {
    std::shared_ptr<const AnimationClip> clip;  // held so that its address cannot be reused by another clip
    std::vector<int> channels;
  };
  std::unordered_map<const AnimationClip*, Bound> bound_;
};

}  // namespace tf
