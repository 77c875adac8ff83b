/*
 * Works out a grid's column count, cell rectangles and total size by arithmetic alone, moving no
 * child itself. A child's sibling position gives its index through cellIndexOf, and cellRect turns
 * that index into a rectangle. columns is at least 1, so the divisions by it hold.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"

namespace tf::ui {

void GridLayoutGroup::describe(ClassBuilder<GridLayoutGroup>& c) {
  c.TF_FIELD(cellSize)
      .TF_FIELD(spacing)
      .TF_FIELD(constraintCount)
      .TF_FIELD(padding);
}

int GridLayoutGroup::columns(float width) const {
  if (constraintCount > 0) return constraintCount;
  float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  // n columns need only n - 1 gaps, so one gap is added before dividing: width 620, cell 200,
  // spacing 10, no padding gives 630 / 210 = 3.
  return std::max(1, static_cast<int>(std::floor((width - padding.x + spacing.x) / step)));
}

UiRect GridLayoutGroup::cellRect(const UiRect& group, int index) const {
  int cols = columns(group.size().x);
  int col = index % cols, row = index / cols;
  Vec2 topLeft(group.min.x + padding.x, group.max.y - padding.y);
  // Rows go down from the top edge; the extra cell height reaches the cell's lower corner. index
  // must not be negative.
  Vec2 min(topLeft.x + col * (cellSize.x + spacing.x), topLeft.y - row * (cellSize.y + spacing.y) - cellSize.y);
  return UiRect::fromMinSize(min, cellSize);
}

Vec2 GridLayoutGroup::preferredSize(float width, int count) const {
  int cols = columns(width);
  // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
  int rows = count <= 0 ? 0 : (count + cols - 1) / cols;
  int usedCols = std::min(cols, std::max(count, 0));
  auto span = [](int n, float cell, float gap) { return n <= 0 ? 0.f : n * cell + (n - 1) * gap; };
  return {padding.x + span(usedCols, cellSize.x, spacing.x), padding.y + span(rows, cellSize.y, spacing.y)};
}

int GridLayoutGroup::cellIndexOf(const Object& child) const {
  int index = 0;
  for (Transform* t : object().transform().children()) {
    const Object& o = t->object();
    if (!o.activeSelf() || o.destroyPending()) continue;  // hidden children leave no gap
    if (&o == &child) return index;
    ++index;
  }
  return -1;
}

int GridLayoutGroup::placedCount() const {
  int n = 0;
  for (Transform* t : object().transform().children())
    if (t->object().activeSelf() && !t->object().destroyPending()) ++n;
  return n;
}

}  // namespace tf::ui
