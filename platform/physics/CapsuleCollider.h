#pragma once
#include "platform/physics/AxialCollider.h"

namespace tf {

class CapsuleCollider : public AxialCollider<ColliderShape::Kind::Capsule> {
 public:
  static void describe(ClassBuilder<CapsuleCollider>& c) { describeAxial(c); }
};

}  // namespace tf
