#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A glint that sweeps along its local X from -Offset to +Offset, after a random pause
// before every sweep, for the object's whole life.
class ShiningMoving : public Component {
 public:
  TF_COMPONENT(ShiningMoving);
  ObjectRef Shine;
  float Offset = 0;
  float Speed = 0;  // seconds of one sweep
  float MinDelay = 0;
  float MaxDelay = 0;

 protected:
  void start() override;

 private:
  void sweep();
};

}  // namespace tf
