#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

// A push given once on entry to each collider of a tagged object, optionally waking the
// object's rigid body and playing or later stopping its animator.
class AddForce : public Component {
 public:
  TF_COMPONENT(AddForce);
  float gravity = 0;
  Vec3 axis{0, 0, 0};
  std::string TagName;
  std::string AnimationName;
  float Timer = 0;
  bool CheckKinemetics = false;
  bool CheckAnimation = false;
  bool CheckAnimator = false;

  void onTriggerEnter(Collider& other) override;

 private:
  Routine switchOffAnimator();

  ObjectRef Newother;  // the last tagged object that entered
};

}  // namespace tf
