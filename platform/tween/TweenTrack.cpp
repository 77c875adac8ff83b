/*
 * Implements the three kinds of tweened property: an object's position, its rotation, and a
 * component's float reached through a getter and setter. A track holds its target value from
 * construction but reads its start value only in begin(), so a delayed tween sets out from
 * wherever the property is by then. Check alive() before begin(), apply() or finish(), as Tweens
 * does, because these go straight to the target. The functions at the end return the tracks as
 * plain TweenTrack pointers, which keeps the concrete classes private to this code.
 */
#include "platform/tween/TweenTrack.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

namespace {

class PositionTrack : public TweenTrack {
 public:
  PositionTrack(Object& o, PositionSpace space, const Vec3& to) : target_(o), space_(space), to_(to) {}
  // Local X shares the key with the other moves: they all drive the one position.
  TweenKey key() const override { return {target_.id(), false, "position"}; }
  Id object() const override { return target_.id(); }
  bool alive() const override { return static_cast<bool>(target_); }
  void begin() override { from_ = read(); }
  void apply(float e) override {
    // The blend is not clamped, so overshooting curves work: from 2 to 10 with e = 1.1 gives 10.8.
    Vec3 v = from_ + (to_ - from_) * e;
    if (space_ == PositionSpace::LocalX) {
      // Only X is ours; Y and Z stay wherever other code puts them meanwhile.
      Vec3 now = read();
      v = Vec3(v.x, now.y, now.z);
    }
    write(v);
  }
  // Writes the target itself, since a blend at 1 could miss it by a rounding error. For LocalX the
  // current Y and Z are read back.
  void finish() override { write(space_ == PositionSpace::LocalX ? Vec3(to_.x, read().y, read().z) : to_); }

 private:
  Vec3 read() const {
    Transform& t = target_->transform();
    return space_ == PositionSpace::World ? t.position() : t.localPosition();
  }
  void write(const Vec3& v) {
    Transform& t = target_->transform();
    if (space_ == PositionSpace::World)
      t.setPosition(v);
    else
      t.setLocalPosition(v);
  }
  ObjectRef target_;
  PositionSpace space_;
  Vec3 to_;
  Vec3 from_{0};
};

class RotationTrack : public TweenTrack {
 public:
  RotationTrack(Object& o, bool local, const Vec3& toEuler) : target_(o), local_(local), to_(quatFromEuler(toEuler)) {}
  TweenKey key() const override { return {target_.id(), false, "rotation"}; }
  Id object() const override { return target_.id(); }
  bool alive() const override { return static_cast<bool>(target_); }
  void begin() override {
    Transform& t = target_->transform();
    from_ = local_ ? t.localRotation() : t.rotation();
    // q and -q are one rotation; pick the sign that makes the arc the short one.
    if (glm::dot(from_, to_) < 0) to_ = -to_;
  }
  // Slerp falls back to a linear mix when both rotations nearly coincide, and that result is
  // slightly off unit length; normalizing restores it.
  void apply(float e) override { write(glm::normalize(glm::slerp(from_, to_, e))); }
  void finish() override { write(to_); }

 private:
  void write(const Quat& q) {
    Transform& t = target_->transform();
    if (local_)
      t.setLocalRotation(q);
    else
      t.setRotation(q);
  }
  ObjectRef target_;
  bool local_;
  Quat to_;
  Quat from_{1, 0, 0, 0};
};

class ValueTrack : public TweenTrack {
 public:
  ValueTrack(Component& owner, std::string property, std::function<float()> get, std::function<void(float)> set,
             float to)
      : owner_(&owner),
        object_(owner.object().id()),
        property_(std::move(property)),
        get_(std::move(get)),
        set_(std::move(set)),
        to_(to) {}
  TweenKey key() const override { return {owner_.id(), true, property_}; }
  Id object() const override { return object_; }
  bool alive() const override { return static_cast<bool>(owner_); }
  void begin() override { from_ = get_(); }
  void apply(float e) override { set_(from_ + (to_ - from_) * e); }
  void finish() override { set_(to_); }

 private:
  Ref<Component> owner_;
  // Copied at construction so that object() can answer even after the component is gone;
  // cancelAll() asks without checking alive().
  Id object_;
  std::string property_;
  std::function<float()> get_;
  std::function<void(float)> set_;
  float to_;
  float from_ = 0;
};

}  // namespace

void reserveTweenTracks(std::size_t count) {
  // Blocks are kept by size, and operator new receives the size of the concrete class, so a
  // further track class needs its size added to this list.
  for (std::size_t size : {sizeof(PositionTrack), sizeof(RotationTrack), sizeof(ValueTrack)})
    reserveRecycledBlocks(size, count);
}

std::unique_ptr<TweenTrack> positionTrack(Object& target, PositionSpace space, const Vec3& to) {
  return std::make_unique<PositionTrack>(target, space, to);
}

std::unique_ptr<TweenTrack> rotationTrack(Object& target, bool local, const Vec3& toEulerDegrees) {
  return std::make_unique<RotationTrack>(target, local, toEulerDegrees);
}

std::unique_ptr<TweenTrack> valueTrack(Component& owner, std::string property, std::function<float()> get,
                                       std::function<void(float)> set, float to) {
  return std::make_unique<ValueTrack>(owner, std::move(property), std::move(get), std::move(set), to);
}

}  // namespace tf
