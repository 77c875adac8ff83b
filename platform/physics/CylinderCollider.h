#pragma once
#include "platform/physics/AxialCollider.h"

namespace tf {

class CylinderCollider : public AxialCollider<ColliderShape::Kind::Cylinder> {
 public:
  static void describe(ClassBuilder<CylinderCollider>& c) { describeAxial(c); }
};

}  // namespace tf
