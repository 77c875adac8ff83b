#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Starts the animator of the player object that enters (a stunt animation of the bike).
class StuntsBike : public Component {
 public:
  TF_COMPONENT(StuntsBike);

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tf
