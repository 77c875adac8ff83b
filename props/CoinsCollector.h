#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A coin: the first player collider that touches it plays the pickup sound, runs the
// collect animation and pays 10 into the run's coin count; the coin goes 3 s later. A
// bike touches it with several colliders at once, and that is still one pickup.
class CoinsCollector : public Component {
 public:
  TF_COMPONENT(CoinsCollector);
  Ref<Animator> NewAnim;

  void onTriggerEnter(Collider& other) override;

 protected:
  void start() override;

 private:
  bool picked_ = false;
};

}  // namespace tf
