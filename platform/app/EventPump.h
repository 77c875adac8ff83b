#pragma once
#include "platform/core/System.h"

namespace tf {

class SdlEvents;

// Step 1 of the frame: drains SDL's event queue (when SDL video is up) into the
// listeners; a quit event asks the runtime to stop. Added right after the input
// module's system, which looks for the accelerometer before the first drain.
class EventPump : public System {
 public:
  explicit EventPump(const SdlEvents& events) : events_(events) {}
  void pollInput(Runtime& runtime) override;

 private:
  const SdlEvents& events_;
};

}  // namespace tf
