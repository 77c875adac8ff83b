#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Shows an object when the player arrives, with its sound, and may keep it blinking:
// 3 s shown, 2 s hidden, for as long as the component lives.
class EntityTrue : public Component {
 public:
  TF_COMPONENT(EntityTrue);
  ObjectRef deafultObject;
  Ref<AudioSource> audioSource;
  bool Repeat = false;

  void onTriggerEnter(Collider& other) override;

 protected:
  void start() override;

 private:
  Routine blink();
};

}  // namespace tf
