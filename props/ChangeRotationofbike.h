#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/physics/RigidBody.h"

namespace tf {

// A turning zone: while anything stays inside, the player bike's frame is blended each
// physics step towards the pitch Rotation.z (its other two angles kept).
class ChangeRotationofbike : public Component {
 public:
  TF_COMPONENT(ChangeRotationofbike);
  Vec3 Rotation{0, 0, 0};
  float Time = 0;  // blend factor per step, not a duration
  Ref<RigidBody> newobject;

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;

 protected:
  void start() override;
};

}  // namespace tf
