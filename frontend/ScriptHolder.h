#pragma once
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A preview stand: shows one of two characters and steps its animator through the
// numbered animations ("Current").
class ScriptHolder : public Component {
 public:
  TF_COMPONENT(ScriptHolder);
  Ref<Animator> Anim;
  std::vector<ObjectRef> Players;  // the operations use the first two
  int PlayerCount = 0;             // the character on show
  int AnimationCount = 0;          // the animation number last sent

  void NextCharacter();
  void Next();
  void Previous();

 protected:
  void start() override;

 private:
  void takeAnimator();
};

}  // namespace tf
