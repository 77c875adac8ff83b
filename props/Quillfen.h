#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Keeps level with another object along X (a shadow, a chasing camera rig), every frame.
class Quillfen : public Component {
 public:
  TF_COMPONENT(Quillfen);
  ObjectRef Obj2;

 protected:
  void update() override;
};

}  // namespace tf
