#include "platform/ui/Toggle.h"

namespace tf::ui {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.invoke(runtime(), label(), isOn_);
}

bool Toggle::flip() {
  if (!acceptsInput()) return false;
  setIsOn(!isOn_);
  return true;
}

}  // namespace tf::ui
