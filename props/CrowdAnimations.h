#pragma once
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A spectator: its animator's "index" picks its idle animation; when the player arrives
// it may play a reaction and start its sound.
class CrowdAnimations : public Component {
 public:
  TF_COMPONENT(CrowdAnimations);
  int AnimationValue = 0;
  Ref<Animator> Anim;
  Ref<AudioSource> Audio;
  bool AudioBool = false;
  bool Fall = false;
  std::string AnimName;

  void onTriggerEnter(Collider& other) override;

 protected:
  void start() override;
};

}  // namespace tf
