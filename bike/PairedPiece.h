#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace tf {

// Shows and hides a partner object together with its own: the right glove or boot of
// an outfit variant rides on another limb than the left one, but the outfit lists hold
// one object per variant.
class PairedPiece : public Component {
 public:
  TF_COMPONENT(PairedPiece);
  ObjectRef partner;

 protected:
  void onEnable() override {
    if (partner) partner->setActive(true);
  }
  void onDisable() override {
    if (partner) partner->setActive(false);
  }
};

}  // namespace tf
