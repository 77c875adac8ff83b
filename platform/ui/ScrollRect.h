#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace tf::ui {

// A window onto a larger content element: dragging inside it moves the content,
// which stays within reach (it cannot be dragged past its ends) and is drawn and
// touched only inside the window.
class ScrollRect : public Component {
 public:
  TF_COMPONENT(ScrollRect);
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;

  // Moves the content by a drag of `delta` canvas units, kept within its ends.
  void scrollBy(Vec2 delta);
  // 0 at the start (top, left) to 1 at the end (bottom, right) along each axis.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 t);

 private:
  // How far the content can move from where content placed it (canvas units).
  Vec2 travel() const;
  // Content size, grown to what a grid in it needs.
  Vec2 contentSize() const;
};

}  // namespace tf::ui
