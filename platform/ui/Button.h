#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEvent.h"

namespace tf::ui {

// A pressable element. Its look is the Image on the same object; while pressed or
// not interactable that image shows the matching sprite (or is shaded without one).
class Button : public Selectable {
 public:
  TF_COMPONENT(Button);
  UiEvent<> onClick;
  Asset<Sprite> pressedSprite;
  Asset<Sprite> disabledSprite;

  // Runs the click handlers when the button takes input; false otherwise.
  bool click();
};

}  // namespace tf::ui
