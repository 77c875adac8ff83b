#include "platform/ui/Button.h"

#include "platform/core/Object.h"

namespace tf::ui {

bool Button::click() {
  if (!acceptsInput()) return false;
  onClick.invoke(runtime(), label());
  return true;
}

}  // namespace tf::ui
