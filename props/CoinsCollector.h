#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A coin: each player collider that touches it plays the pickup sound, runs the collect
// animation and pays 10 into the run's coin count; the coin goes 3 s later.
class CoinsCollector : public Component {
 public:
  TF_COMPONENT(CoinsCollector);
  Ref<Animator> NewAnim;

  void onTriggerEnter(Collider& other) override;

 protected:
  void start() override;
};

}  // namespace tf
