#pragma once
#include "platform/core/Math.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tf::ui {

// An on/off switch; a press flips it. A change calls onValueChanged with the new state.
class Toggle : public Selectable {
 public:
  TF_COMPONENT(Toggle);
  UiEvent<bool> onValueChanged;
  Color onColor{0.2f, 0.75f, 0.35f, 1};
  Color offColor{0.55f, 0.57f, 0.62f, 1};

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { isOn_ = on; }
  bool flip();  // a press: false when the toggle does not take input

 private:
  bool isOn_ = false;
};

}  // namespace tf::ui
