/*
 * Registers a label's fields for reflection, so content can set them by name.
 */
#include "platform/ui/Text.h"

#include "platform/core/Describe.h"

namespace tf::ui {

void Text::describe(ClassBuilder<Text>& c) {
  c.TF_FIELD(text)
      .TF_FIELD(fontSize)
      .TF_FIELD(color)
      .TF_FIELD(alignment)
      .TF_FIELD(raycastTarget);
}

}  // namespace tf::ui
