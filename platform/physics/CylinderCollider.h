#pragma once
#include "platform/physics/Collider.h"

namespace tf {

class CylinderCollider : public Collider {
 public:
  static void describe(ClassBuilder<CylinderCollider>& c) {
    describeCollider(c);
    c.field("radius", &CylinderCollider::radius_)
        .field("height", &CylinderCollider::height_)
        .field("direction", &CylinderCollider::direction_);
  }
  float radius() const { return radius_; }      // metres
  float height() const { return height_; }      // metres, end to end
  int direction() const { return direction_; }  // 0 = X, 1 = Y, 2 = Z
  void setDimensions(float radius, float height, int direction) {
    radius_ = radius;
    height_ = height;
    direction_ = direction;
    shapeChanged();
  }
  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Cylinder;
    s.center = center();
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
  }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace tf
