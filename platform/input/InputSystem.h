#pragma once
#include "platform/core/System.h"
#include "platform/input/Accelerometer.h"

namespace tf {

class Input;
class SdlEvents;

// Step 1 of the frame: drains SDL's event queue (when SDL video is up) into the
// listeners; at the end of the frame the key edges are spent.
class InputSystem : public System {
 public:
  InputSystem(Input& input, SdlEvents& events) : input_(input), events_(events), accelerometer_(events, input) {}
  void pollInput(Runtime& runtime) override;
  void endFrame(Runtime& runtime) override;

 private:
  Input& input_;
  SdlEvents& events_;
  Accelerometer accelerometer_;
};

}  // namespace tf
