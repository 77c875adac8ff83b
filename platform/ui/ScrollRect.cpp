/*
 * Scrolls a content element by writing its anchoredPosition, which is the only scroll state. Drags
 * and normalized positions both go through the travel, worked out afresh on each call from the
 * content and window sizes, so a resize or a growing grid needs no notice.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/ui/GridLayoutGroup.h"

namespace tf::ui {

void ScrollRect::describe(ClassBuilder<ScrollRect>& c) {
  c.TF_FIELD(content).TF_FIELD(horizontal).TF_FIELD(vertical);
}

Vec2 ScrollRect::contentSize() const {
  RectTransform* c = content.get();
  if (!c) return {0, 0};
  Vec2 size = c->rect().size();
  // A grid can need more room than its own rectangle gives; taking the larger of the two keeps its
  // last rows within reach.
  if (const GridLayoutGroup* grid = c->object().getComponent<GridLayoutGroup>())
    size = glm::max(size, grid->preferredSize(size.x, grid->placedCount()));
  return size;
}

Vec2 ScrollRect::travel() const {
  RectTransform* self = object().getComponent<RectTransform>();
  Vec2 view = self ? self->rect().size() : Vec2(0, 0);
  // Content smaller than the window gives zero travel, not a negative one, which keeps the clamp
  // bounds in scrollBy in order.
  return glm::max(contentSize() - view, Vec2(0, 0));
}

// The content's scroll offset lives in its anchoredPosition: x moves left as it
// scrolls right (negative), y moves up as it scrolls down (positive).
void ScrollRect::scrollBy(Vec2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 t = travel();
  if (horizontal) c->anchoredPosition.x = std::clamp(c->anchoredPosition.x + delta.x, -t.x, 0.f);
  // With content 1000 tall in a window of 400 the travel is 600, so a drag of 100 from 550 stops
  // at 600.
  if (vertical) c->anchoredPosition.y = std::clamp(c->anchoredPosition.y + delta.y, 0.f, t.y);
}

Vec2 ScrollRect::normalizedPosition() const {
  RectTransform* c = content.get();
  Vec2 t = travel();
  if (!c) return {0, 0};
  // An axis without travel reports the start, which also avoids dividing by zero.
  return {t.x > 0 ? std::clamp(-c->anchoredPosition.x / t.x, 0.f, 1.f) : 0.f,
          t.y > 0 ? std::clamp(c->anchoredPosition.y / t.y, 0.f, 1.f) : 0.f};
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 t = travel();
  p = glm::clamp(p, Vec2(0, 0), Vec2(1, 1));
  if (horizontal) c->anchoredPosition.x = -p.x * t.x;
  if (vertical) c->anchoredPosition.y = p.y * t.y;
}

}  // namespace tf::ui
