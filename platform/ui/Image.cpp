/*
 * Binds Image's members to reflection, with its drawing mode reachable under a second key that
 * avoids a name clash.
 */
#include "platform/ui/Image.h"

#include "platform/core/Describe.h"

namespace tf::ui {

void Image::describe(ClassBuilder<Image>& c) {
  c.TF_FIELD(sprite)
      .TF_FIELD(color)
      .TF_FIELD(raycastTarget)
      .TF_FIELD(type)
      .field("imageType", &Self::type)  // content's "type" names the class
      .TF_FIELD(fillAmount)
      .TF_FIELD(cornerRadius)
      .TF_FIELD(preserveAspect);
}

}  // namespace tf::ui
