#pragma once
#include "platform/physics/Collider.h"

namespace tf {

// What capsules and cylinders share: a radius, an end-to-end length and the axis
// they stand along. Only the shape kind differs.
template <ColliderShape::Kind K>
class AxialCollider : public Collider {
 public:
  TF_COMPONENT(AxialCollider);
  float radius() const { return radius_; }      // metres
  float height() const { return height_; }      // metres, end to end (a capsule's caps included)
  int direction() const { return direction_; }  // 0 = X, 1 = Y, 2 = Z
  void setDimensions(float radius, float height, int direction) {
    radius_ = radius;
    height_ = height;
    direction_ = direction;
    shapeChanged();
  }
  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = K;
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

// Instantiated by the describe of each kind, where Describe.h is included.
template <ColliderShape::Kind K>
void AxialCollider<K>::describe(ClassBuilder<AxialCollider>& c) {
  c.template inherit<Collider>().TF_FIELD(radius_).TF_FIELD(height_).TF_FIELD(direction_);
}

}  // namespace tf
