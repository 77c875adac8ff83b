#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

// A prop that animates or slides when the player arrives (a gate, a ramp folding out),
// and may hold the player still for a moment first.
class AnimationTrigger : public Component {
 public:
  TF_COMPONENT(AnimationTrigger);
  ObjectRef AnimationObject;
  bool StaticPlayer = false;
  ObjectRef ObjectBody;
  float Timer = 0;
  bool TweenBool = false;
  Vec3 MoveValue{0, 0, 0};
  bool MovingObject = false;

  void onTriggerEnter(Collider& other) override;

 private:
  Routine releaseHold();
};

}  // namespace tf
