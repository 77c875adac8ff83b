/*
 * Fixes AxialCollider's shape kind to Cylinder and adds no state.
 */
#pragma once
#include "platform/physics/AxialCollider.h"

namespace tf {

class CylinderCollider : public AxialCollider<ColliderShape::Kind::Cylinder> {
 public:
  TF_COMPONENT(CylinderCollider);
};

}  // namespace tf
