#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Hides an object when the player arrives.
class Entityfalse : public Component {
 public:
  TF_COMPONENT(Entityfalse);
  ObjectRef OtherObject;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tf
