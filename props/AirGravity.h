#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

// A force held on everything inside: each physics step, once for every collider that
// stays in the volume, whatever its tag (wheels and rider parts alike).
class AirGravity : public Component {
 public:
  TF_COMPONENT(AirGravity);
  float gravity = 0;
  Vec3 axis{0, 0, 0};

  void onTriggerStay(Collider& other) override;
};

}  // namespace tf
