#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf::ui {

// What every widget that takes presses shares: it can be switched off for input
// without being hidden (a locked level button).
class Selectable : public Component {
 public:
  TF_COMPONENT(Selectable);
  bool interactable = true;

  // Why a press would be refused right now ("" when it would be taken): the
  // component or its object is hidden or disabled, or the widget is not interactable.
  std::string refusal() const;
  bool acceptsInput() const { return refusal().empty(); }

  // The scene's one widget with the input focus (a menu's current tab); a press
  // on a widget gives it the focus too.
  void select();
  bool isSelected() const;

  // Set by the pointer layer while a finger or the mouse is down on this widget.
  bool pressed() const { return pressed_; }
  void setPressed(bool pressed) { pressed_ = pressed; }

 protected:
  std::string label() const;  // "Button /Menu/Play" for log lines

 private:
  bool pressed_ = false;
};

}  // namespace tf::ui
