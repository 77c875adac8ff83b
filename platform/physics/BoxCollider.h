/*
 * Gives a collider box dimensions and packs them, with the inherited centre, into the
 * ColliderShape that PhysicsWorld builds.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace tf {

class BoxCollider : public Collider {
 public:
  TF_COMPONENT(BoxCollider);
  const Vec3& size() const { return size_; }  // edge lengths (m), before the object's scale
  void setSize(const Vec3& size) {
    size_ = size;
    // Without this, a box already placed would keep its old dimensions.
    shapeChanged();
  }
  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center();
    s.size = size_;
    return s;
  }

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace tf
