#pragma once
#include "platform/core/FieldInfo.h"

namespace tf {

// Surface response of a collider. Two touching colliders use the average of
// their frictions and of their bouncinesses.
struct PhysicMaterial {
  TF_RECORD(PhysicMaterial);
  float friction = 0.6f;    // Coulomb coefficient, 0 = ice
  float bounciness = 0.0f;  // 0 = no bounce, 1 = keeps all normal speed
};

}  // namespace tf
