#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiRect.h"

namespace tf::ui {

// Places its active children in cells from the upper-left corner, row by row, in
// sibling order; a child's own anchors and position are ignored while it is in a grid.
class GridLayoutGroup : public Component {
 public:
  TF_COMPONENT(GridLayoutGroup);
  Vec2 cellSize{200, 200};
  Vec2 spacing{0, 0};
  int constraintCount = 0;  // columns; 0 fits as many as the width allows
  Vec2 padding{0, 0};       // left and top margins

  int columns(float width) const;
  // Cell number `index` inside the group's rectangle.
  UiRect cellRect(const UiRect& group, int index) const;
  // The size the grid needs for `count` cells (a scroll view's content height).
  Vec2 preferredSize(float width, int count) const;
  // Index of the child among the active children that the grid places; -1 when it places none.
  int cellIndexOf(const Object& child) const;
  int placedCount() const;
};

}  // namespace tf::ui
