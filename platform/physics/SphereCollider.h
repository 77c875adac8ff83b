#pragma once
#include "platform/physics/Collider.h"

namespace tf {

class SphereCollider : public Collider {
 public:
  TF_COMPONENT(SphereCollider);
  float radius() const { return radius_; }  // metres, scaled by the largest axis of the object's scale
  void setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
  }
  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center();
    s.radius = radius_;
    return s;
  }

 private:
  float radius_ = 0.5f;
};

}  // namespace tf
