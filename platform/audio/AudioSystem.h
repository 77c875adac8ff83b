#pragma once
#include "platform/core/System.h"

namespace tf {

class Audio;

// Runs the audio service once per frame, after the frame's movement (late update and
// destructions), so voices are heard where their objects ended the frame.
class AudioSystem : public System {
 public:
  explicit AudioSystem(Audio& audio) : audio_(audio) {}
  void endFrame(Runtime& runtime) override;

 private:
  Audio& audio_;
};

}  // namespace tf
