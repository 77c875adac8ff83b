#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Holds the sound of its own object for the level; it has no behaviour of its own.
class Bikehandler : public Component {
 public:
  TF_COMPONENT(Bikehandler);
  Ref<AudioSource> audioSource;

 protected:
  void start() override;
};

}  // namespace tf
