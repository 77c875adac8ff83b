#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"

namespace tf::ui {

// An on-screen riding control (throttle, brake, lean, pause). While any finger, or
// the mouse, is down inside its rectangle it holds its key in the Input service, so
// game code sees the same key states as from a keyboard. Each finger is hit-tested
// on its own, so throttle and lean can be held at once.
class TouchControl : public Component {
 public:
  TF_COMPONENT(TouchControl);
  Key key = Key::Up;

  // False for a key number from content outside the list (logged when the control wakes).
  bool hasKey() const { return static_cast<unsigned>(key) < static_cast<unsigned>(kKeyCount); }
  bool held() const { return held_; }
  void setHeld(bool held) { held_ = held; }

 protected:
  void awake() override;
  void onDisable() override { held_ = false; }

 private:
  bool held_ = false;
};

}  // namespace tf::ui
