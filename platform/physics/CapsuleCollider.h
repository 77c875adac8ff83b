/*
 * Fixes AxialCollider's shape kind to Capsule and adds no state.
 */
#pragma once
#include "platform/physics/AxialCollider.h"

namespace tf {

class CapsuleCollider : public AxialCollider<ColliderShape::Kind::Capsule> {
 public:
  TF_COMPONENT(CapsuleCollider);
};

}  // namespace tf
