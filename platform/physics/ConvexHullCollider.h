#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace tf {

// The convex hull of a cloud of points (the object's local space, before its scale).
class ConvexHullCollider : public Collider {
 public:
  TF_COMPONENT(ConvexHullCollider);
  const std::vector<Vec3>& points() const { return points_; }
  void setPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    shapeChanged();
  }
  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::ConvexHull;
    s.center = center();
    s.points = &points_;
    return s;
  }

 private:
  std::vector<Vec3> points_;
};

}  // namespace tf
