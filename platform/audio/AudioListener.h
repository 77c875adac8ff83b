#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

class Runtime;

// The ears of the scene, put on the camera's object: positional sources are heard
// from its position and orientation. When several are enabled, the latest one hears.
class AudioListener : public Component {
 public:
  TF_COMPONENT(AudioListener);

  // The global volume: the master gain of everything audible, 0 and up (1 is unchanged).
  static float volume(const Runtime& runtime);
  static void setVolume(Runtime& runtime, float volume);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace tf
