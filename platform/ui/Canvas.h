#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiRect.h"

namespace tf::ui {

// The root of a UI tree. Layouts are authored for the reference resolution and
// scaled to the screen: the scale blends (in log space) between fitting the width
// and fitting the height, so a 1920 x 1080 layout keeps its proportions on any phone.
class Canvas : public Component {
 public:
  TF_COMPONENT(Canvas);
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height
  int sortingOrder = 0;             // higher canvases draw on top and take pointers first

  // Screen pixels per canvas unit for a screen of the given size.
  float scaleFactor(Vec2 screenPx) const;
  // The canvas's own rectangle (origin 0, size = screen / scale) on the current screen.
  UiRect rect() const;
  float scaleFactor() const;
  // The current screen in pixels (the drawable size; the reference resolution headless).
  Vec2 screenSize() const;
};

// The root canvas above (or on) an object; null when the object is not under one.
Canvas* rootCanvasOf(const Object& object);

}  // namespace tf::ui
