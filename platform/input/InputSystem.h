#pragma once
#include "platform/core/System.h"
#include "platform/input/Accelerometer.h"

namespace tf {

class Input;

// Step 1 of the frame: looks for the accelerometer and starts SDL's game controllers
// once SDL video is up, before the app's event pump drains the queue; at the end of the
// frame the key edges are spent.
class InputSystem : public System {
 public:
  explicit InputSystem(Input& input) : input_(input) {}
  void pollInput(Runtime& runtime) override;
  void endFrame(Runtime& runtime) override;

 private:
  Input& input_;
  Accelerometer accelerometer_;
  bool triedGamepads_ = false;
};

}  // namespace tf
