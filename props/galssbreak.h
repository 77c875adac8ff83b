#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A breakable glass pane: its direct children are the pieces, held kinematic until the
// player arrives and then let fall. The pieces exist from load, so a break makes nothing.
class galssbreak : public Component {
 public:
  TF_COMPONENT(galssbreak);

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tf
