/*
 * Describes the key to content and, on waking, logs a key outside the known list while leaving the
 * control in place.
 */
#include "platform/ui/TouchControl.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"

namespace tf::ui {

void TouchControl::describe(ClassBuilder<TouchControl>& c) {
  c.TF_FIELD(key);
}

void TouchControl::awake() {
  if (!hasKey())
    log("TouchControl " + object().path() + ": key " + std::to_string(static_cast<int>(key)) +
        " is not one of Up, Down, Left, Right, Escape; the control reports nothing");
}

}  // namespace tf::ui
