#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A marker the levels place on stretches of ground; it does nothing by itself.
class GroundCheck : public Component {
 public:
  TF_COMPONENT(GroundCheck);
};

}  // namespace tf
