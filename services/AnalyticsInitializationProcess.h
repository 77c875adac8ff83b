#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Start-up: asks the analytics client to check what it depends on, once, a moment after
// the scene starts. Nothing waits for the answer; events are recorded either way.
class AnalyticsInitializationProcess : public Component {
 public:
  TF_COMPONENT(AnalyticsInitializationProcess);

  // Game time (s) between the first frame and the check, so that the check's disk work does
  // not land on the frames that load the scene.
  static constexpr float kCheckDelay = 2.f;

  void OnInit();

 protected:
  void start() override;
};

}  // namespace tf
