#include "platform/ui/RectTransform.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"

namespace tf::ui {

void RectTransform::describe(ClassBuilder<RectTransform>& c) {
  c.TF_FIELD(anchorMin)
      .TF_FIELD(anchorMax)
      .TF_FIELD(pivot)
      .TF_FIELD(anchoredPosition)
      .TF_FIELD(sizeDelta);
}

namespace {

const Vec2 kLooseScreen{1920, 1080};

// Transform offsets and scale that animators and tweens give a UI element. A grid
// owns its cells' places, so there only the scale counts (tiles parented into a grid
// keep whatever local position their template had).
UiRect applyTransform(const UiRect& r, const Transform& t, Vec2 pivot, bool placedByGrid) {
  Vec2 offset = placedByGrid ? Vec2(0, 0) : Vec2(t.localPosition().x, t.localPosition().y);
  Vec2 scale(t.localScale().x, t.localScale().y);
  Vec2 pivotPoint = r.min + r.size() * pivot;
  UiRect out{pivotPoint + (r.min - pivotPoint) * scale + offset, pivotPoint + (r.max - pivotPoint) * scale + offset};
  // A negative scale mirrors the element; the rectangle itself stays ordered.
  return {glm::min(out.min, out.max), glm::max(out.min, out.max)};
}

}  // namespace

UiRect placeInParent(const UiRect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                     Vec2 sizeDelta) {
  Vec2 lo = parent.min + parent.size() * anchorMin;
  Vec2 hi = parent.min + parent.size() * anchorMax;
  Vec2 size = (hi - lo) + sizeDelta;
  Vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
  return UiRect::fromMinSize(pivotPoint - size * pivot, size);
}

UiRect layoutRectOf(const Object& object) {
  if (const Canvas* c = object.getComponent<Canvas>()) {
    // Only the outermost canvas sets the screen; a nested one fills its parent.
    if (rootCanvasOf(object) == c) return c->rect();
  }
  if (const RectTransform* rt = object.getComponent<RectTransform>()) return rt->rect();
  if (const Transform* p = object.transform().parent()) return layoutRectOf(p->object());
  return {Vec2(0, 0), kLooseScreen};
}

UiRect RectTransform::rect() const {
  const Object& self = object();
  if (const Canvas* c = self.getComponent<Canvas>())
    if (rootCanvasOf(self) == c) return c->rect();
  const Transform* parent = self.transform().parent();
  UiRect parentRect = parent ? layoutRectOf(parent->object()) : UiRect{Vec2(0, 0), kLooseScreen};
  UiRect r;
  const GridLayoutGroup* grid = parent ? parent->object().getComponent<GridLayoutGroup>() : nullptr;
  int cell = grid && grid->enabled() ? grid->cellIndexOf(self) : -1;
  if (cell >= 0)
    r = grid->cellRect(parentRect, cell);
  else
    r = placeInParent(parentRect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
  return applyTransform(r, self.transform(), pivot, cell >= 0);
}

}  // namespace tf::ui
