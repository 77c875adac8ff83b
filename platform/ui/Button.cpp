/*
 * A click runs the onClick handlers, passing the runtime and the label, only after acceptsInput()
 * has agreed.
 */
#include "platform/ui/Button.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"

namespace tf::ui {

void Button::describe(ClassBuilder<Button>& c) {
  c.inherit<Selectable>()
      .TF_FIELD(onClick)
      .TF_FIELD(pressedSprite)
      .TF_FIELD(disabledSprite);
}

bool Button::click() {
  if (!acceptsInput()) return false;
  onClick.invoke(runtime(), label());
  return true;
}

}  // namespace tf::ui
