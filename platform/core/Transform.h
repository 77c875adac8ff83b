#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tf {

class Object;

// Position, rotation and scale relative to the parent; world values are derived on
// demand by walking up the parents, so a moved parent carries its children.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return owner_; }

  Transform* parent() const { return parent_; }
  // Keeps the world pose when keepWorld is true (the child stays where it is).
  void setParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  Transform* find(const std::string& path) const;  // "A/B/C" below this one
  int siblingIndex() const;
  Transform* root();

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p) { localPosition_ = p; }
  void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
  void setLocalScale(const Vec3& s) { localScale_ = s; }
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(const Vec3& degrees);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void setEulerAngles(const Vec3& degrees);
  void setPositionAndRotation(const Vec3& p, const Quat& q);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const;

  Vec3 forward() const;  // -Z
  Vec3 right() const;    // +X
  Vec3 up() const;       // +Y
  void lookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));
  void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
  void rotate(const Vec3& eulerDegrees);  // about local axes, like a local Euler delta

 private:
  friend class Object;
  friend class Scene;
  void detach();

  Object& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace tf
