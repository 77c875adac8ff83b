#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Sprite.h"

namespace tf::ui {

enum class ImageType { Simple, Sliced, Filled };

// A sprite (or, without one, a rounded panel of its colour) filling its rectangle.
// Filled images show the left `fillAmount` of the picture: progress and fuel bars.
class Image : public Component {
 public:
  TF_COMPONENT(Image);
  Asset<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  ImageType type = ImageType::Simple;
  float fillAmount = 1;     // 0..1, for Filled
  float cornerRadius = 24;  // canvas units, for a panel without a sprite
  bool preserveAspect = false;
};

}  // namespace tf::ui

TF_ENUM(tf::ui::ImageType, "Simple", "Sliced", "Filled");
