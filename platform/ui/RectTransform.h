#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiRect.h"

namespace tf::ui {

// Where a UI element sits inside its parent's rectangle. The anchors are fractions
// of the parent (min = max pins one point, apart they stretch); the pivot is the
// fraction of this element that sits at the anchored position; sizeDelta is the size
// beyond what the anchors span. The object's Transform adds its local x/y offset and
// scales about the pivot, so tweens and animators can move and pulse UI too.
class RectTransform : public Component {
 public:
  TF_COMPONENT(RectTransform);
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // The element's rectangle in canvas units, from the root canvas down.
  UiRect rect() const;

  // Pins both anchors to one point of the parent (a toast's placement).
  void setAnchors(Vec2 anchor) { anchorMin = anchorMax = anchor; }
};

// The rectangle an object's UI children lay out in: its RectTransform's, a canvas's
// own, or the reference screen for a loose object.
UiRect layoutRectOf(const Object& object);
// Places a rectangle with the given anchors, pivot, position and size inside a parent.
UiRect placeInParent(const UiRect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                     Vec2 sizeDelta);

}  // namespace tf::ui
