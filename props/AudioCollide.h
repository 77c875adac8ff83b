#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Plays a sound from its start when the player arrives.
class AudioCollide : public Component {
 public:
  TF_COMPONENT(AudioCollide);
  Ref<AudioSource> audioSource;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tf
