/*
 * Describes the switch's fields for content and sends both a press and the SetIsOn operation
 * through setIsOn, which stores the state before invoking onValueChanged and skips a repeated
 * value.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Describe.h"

namespace tf::ui {

void Toggle::describe(ClassBuilder<Toggle>& c) {
  c.inherit<Selectable>()
      .TF_FIELD(isOn_)
      .TF_FIELD(onColor)
      .TF_FIELD(offColor)
      .TF_FIELD(onValueChanged)
      .op("SetIsOn", &Self::setIsOn);
}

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
