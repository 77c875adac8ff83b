/*
 * Turns the curves of clips into values on numbered channels, mixes those values and writes them
 * to their targets. bind gives each curve a channel index, sample evaluates a clip into a pose,
 * blend mixes two poses and apply writes the result out. Channels are appended and never removed,
 * so an index stays good, but a pose sized earlier can be shorter than the channel list.
 */
#include "platform/anim/Channels.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace tf {

void Pose::reset(size_t channelCount) {
  values.assign(channelCount, Sample{});
  written.assign(channelCount, 0);
}

Channels::Channels(Object& root, const AnimatedProperties* properties, std::string owner)
    : root_(root), properties_(properties), owner_(std::move(owner)) {}

namespace {
Sample fromQuat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// A Sample holds w last, while the Quat constructor takes it first.
Quat toQuat(const Sample& s) { return Quat(s[3], s[0], s[1], s[2]); }
}  // namespace

// The returned reference stays valid while more clips are bound, because an unordered_map does not
// move its elements. A -1 is cached as well, so a child added later under a missing path is not
// picked up by a clip already bound.
const std::vector<int>& Channels::bind(const std::shared_ptr<const AnimationClip>& clip) {
  auto it = bound_.find(clip.get());
  if (it != bound_.end()) return it->second.channels;
  Bound b{clip, {}};
  for (const Curve& curve : clip->curves) b.channels.push_back(channelFor(curve));
  return bound_.emplace(clip.get(), std::move(b)).first->second.channels;
}

int Channels::channelFor(const Curve& curve) {
  if (!root_) return -1;
  Object* target = &*root_;
  if (!curve.path.empty()) {
    Transform* t = root_->transform().find(curve.path);
    if (!t) {
      root_->runtime().log().write(owner_ + ": clip animates \"" + curve.path + "\", which is not below " +
                                   root_->path());
      return -1;
    }
    target = &t->object();
  }
  // Matching by object id lets curves of different clips share a channel, which is how a
  // cross-fade finds both sides.
  for (size_t i = 0; i < channels_.size(); ++i) {
    const Channel& c = channels_[i];
    if (c.object.id() == target->id() && c.target == curve.target && c.componentName == curve.component &&
        c.property == curve.property)
      return static_cast<int>(i);
  }
  Channel c{target, curve.target, {}, curve.component, curve.property, {}, {}};
  if (curve.target == CurveTarget::Property) {
    Component* comp = target->getComponent(curve.component);
    std::string why;
    std::optional<PropertyAccessor> access;
    if (!comp)
      why = target->path() + " has no " + curve.component;
    else if (properties_)
      access = properties_->find(*comp, curve.property, &why);
    else
      why = "no animated properties";
    if (!access) {
      root_->runtime().log().write(owner_ + ": cannot animate " + curve.component + "." + curve.property + ": " + why);
      return -1;
    }
    c.component = comp;
    c.access = std::move(*access);
  }
  // Read once, before sample or apply can use this channel; object, component and access must be
  // set by now.
  c.rest = read(c);
  channels_.push_back(std::move(c));
  return static_cast<int>(channels_.size() - 1);
}

Sample Channels::read(Channel& c) {
  Object* o = c.object.get();
  if (!o) return c.rest;
  Transform& t = o->transform();
  switch (c.target) {
    case CurveTarget::Position: return {t.localPosition().x, t.localPosition().y, t.localPosition().z, 0};
    case CurveTarget::Scale: return {t.localScale().x, t.localScale().y, t.localScale().z, 0};
    case CurveTarget::Rotation: return fromQuat(t.localRotation());
    case CurveTarget::Active: return {o->activeSelf() ? 1.f : 0.f, 0, 0, 0};
    case CurveTarget::Property:
      if (Component* comp = c.component.get()) return c.access.get(*comp);
      return c.rest;
  }
  return c.rest;
}

void Channels::sample(const std::shared_ptr<const AnimationClip>& shared, float time, Pose& into) {
  const std::vector<int>& indices = bind(shared);
  const AnimationClip& clip = *shared;
  if (into.values.size() < channels_.size()) {
    // Binding this clip may have added channels since the pose was sized.
    into.values.resize(channels_.size(), Sample{});
    into.written.resize(channels_.size(), 0);
  }
  // When two curves of the clip share a channel, the later one replaces the earlier.
  for (size_t i = 0; i < clip.curves.size(); ++i) {
    int ch = indices[i];
    if (ch < 0) continue;
    const Curve& curve = clip.curves[i];
    Sample s = curve.sample(time);
    // Converted before it is stored, since blendOne and apply read rotation samples as
    // quaternions.
    if (curve.target == CurveTarget::Rotation) s = fromQuat(quatFromEuler(Vec3(s[0], s[1], s[2])));
    into.values[ch] = s;
    into.written[ch] = 1;
  }
}

// At the ends one side is returned exactly as it is. In between, 2 towards 6 at t 0.25 gives 2 + 4
// * 0.25 = 3.
Sample Channels::blendOne(const Channel& c, const Sample& a, const Sample& b, float t) const {
  if (t <= 0) return a;
  if (t >= 1) return b;
  switch (c.target) {
    case CurveTarget::Rotation: return fromQuat(lerp(toQuat(a), toQuat(b), t));
    case CurveTarget::Active: return t < 0.5f ? a : b;  // a flag cannot be half set
    default: {
      Sample out{};
      for (int i = 0; i < 4; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
      return out;
    }
  }
}

void Channels::blend(Pose& into, const Pose& other, float t, bool overlay) const {
  size_t n = channels_.size();
  into.values.resize(n, Sample{});
  into.written.resize(n, 0);
  for (size_t i = 0; i < n; ++i) {
    bool mine = into.written[i];
    bool theirs = i < other.written.size() && other.written[i];
    // With rest 1 and t 0.25, a channel that only into writes, at 5, fades to 5 - 4 * 0.25 = 4,
    // and one that only other writes, at 5, becomes 2. With overlay the first keeps its 5.
    if (!theirs && (overlay || !mine)) continue;
    const Sample& a = mine ? into.values[i] : channels_[i].rest;
    const Sample& b = theirs ? other.values[i] : channels_[i].rest;
    into.values[i] = blendOne(channels_[i], a, b, t);
    into.written[i] = 1;
  }
}

void Channels::apply(const Pose& pose) {
  size_t n = std::min(channels_.size(), pose.written.size());
  for (size_t i = 0; i < n; ++i) {
    // Unwritten channels keep what the target holds now; they are not put back to rest.
    if (!pose.written[i]) continue;
    Channel& c = channels_[i];
    Object* o = c.object.get();
    if (!o) continue;
    const Sample& s = pose.values[i];
    Transform& t = o->transform();
    switch (c.target) {
      case CurveTarget::Position: t.setLocalPosition(Vec3(s[0], s[1], s[2])); break;
      case CurveTarget::Scale: t.setLocalScale(Vec3(s[0], s[1], s[2])); break;
      case CurveTarget::Rotation: t.setLocalRotation(toQuat(s)); break;
      case CurveTarget::Active: {
        bool on = s[0] >= 0.5f;
        // setActive is called only on a change, so a held flag does not repeat the call on every
        // apply.
        if (o->activeSelf() != on) o->setActive(on);
        break;
      }
      case CurveTarget::Property:
        if (Component* comp = c.component.get()) c.access.set(*comp, s);
        break;
    }
  }
}

}  // namespace tf
