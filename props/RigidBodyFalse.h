#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/physics/RigidBody.h"

namespace tf {

// Lets a held object (a bridge deck, a boulder) fall under physics once the player arrives.
class RigidBodyFalse : public Component {
 public:
  TF_COMPONENT(RigidBodyFalse);
  Ref<RigidBody> RigidObject;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tf
