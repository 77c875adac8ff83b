#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// The device's back button in a level (Escape; the riding controls' pause control sends it
// too): pauses the level, and resumes it when the pause panel is already up. After the
// run's outcome it does nothing.
class LevelBackButton : public Component {
 public:
  TF_COMPONENT(LevelBackButton);

 protected:
  void update() override;
};

}  // namespace tf
