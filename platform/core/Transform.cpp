/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parent chain, with nothing cached. World setters go the other way, turning the
 * given value into the parent's space before storing it. Parent and child links are kept on both
 * sides, so detach and setParent change them together.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace tf {

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Empty parts are skipped, so "A//B" equals "A/B", while "" or "/" gives null. There is no
// backtracking: if the first live A lacks a B, a second A is not tried.
Transform* Transform::find(const std::string& path) const {
  // Each "/"-separated name picks the first live child of that name.
  const Transform* at = this;
  size_t start = 0;
  bool any = false;
  while (at && start < path.size()) {
    size_t slash = path.find('/', start);
    size_t end = slash == std::string::npos ? path.size() : slash;
    if (end > start) {
      std::string_view part(path.data() + start, end - start);
      const Transform* next = nullptr;
      for (Transform* c : at->children_)
        if (c->object().name() == part && !c->object().destroyPending()) {
          next = c;
          break;
        }
      at = next;
      any = true;
    }
    start = end + 1;
  }
  return any ? const_cast<Transform*>(at) : nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Local values stay as they are, so the world pose changes unless the caller restores it, as
// setParent does with keepWorld.
void Transform::detach() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  bool wasActive = owner_.activeInHierarchy();
  // The world pose must be read before detach, while the old parent still contributes to it.
  Vec3 p = position();
  Quat q = rotation();
  Vec3 s = lossyScale();
  detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    setPositionAndRotation(p, q);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // Dividing by the parent's scale keeps the size: world scale 2 under a parent of 4 stores 0.5.
    // On an axis where the parent's scale is 0, the world scale is stored as it is, avoiding a
    // division by zero.
    localScale_ = Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
  }
  owner_.propagateActive(wasActive);
}

Vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& d) { localRotation_ = quatFromEuler(d); }

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position
// (5,0,0), the local point (1,0,0) lands at (7,0,0).
Mat4 Transform::localToWorld() const {
  Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1), localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
  return parent_ ? Vec3(parent_->localToWorld() * Vec4(localPosition_, 1)) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// A per-axis product that ignores rotation, so it is only approximate when a rotated child sits
// under an unevenly scaled parent.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p;
}

void Transform::setRotation(const Quat& q) {
  // Solves parent * local = q for local; normalizing stops rounding errors from building up.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

Vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }
void Transform::setEulerAngles(const Vec3& d) { setRotation(quatFromEuler(d)); }

Vec3 Transform::transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
Vec3 Transform::inverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }
// Uses rotation alone, so position and scale have no effect and the length is kept.
Vec3 Transform::transformDirection(const Vec3& local) const { return rotation() * local; }

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, -1); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  Vec3 d = target - position();
  // Target and position practically coincide, which gives no direction to face, so the rotation is
  // left alone.
  if (glm::length(d) < 1e-6f) return;
  setRotation(lookRotation(d, worldUp));
}

// Multiplying on the right turns about the transform's own axes, not the parent's.
void Transform::rotate(const Vec3& eulerDegrees) { localRotation_ = glm::normalize(localRotation_ * quatFromEuler(eulerDegrees)); }

}  // namespace tf
