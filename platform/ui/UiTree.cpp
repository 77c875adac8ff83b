/*
 * Flattens the canvases of a scene into one list in paint order, back to front. Canvases go by
 * sortingOrder, lowest first; within one, a parent precedes its children and siblings keep their
 * order, so later entries lie on top. Each entry carries the clip it inherited. Two conversions
 * move points between canvas units and pixels.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace tf::ui {

namespace {

void collect(Object& o, Canvas& canvas, const UiRect& clip, std::vector<UiElement>& out) {
  if (!o.activeSelf() || o.destroyPending()) return;
  UiRect childClip = clip;
  // An object without a RectTransform adds no entry, but its children are still visited with the
  // same clip.
  if (RectTransform* rt = o.getComponent<RectTransform>()) {
    UiRect r = rt->rect();
    out.push_back({&o, &canvas, r, clip});
    // Only the descendants are narrowed; the scroll view's own entry keeps the outer clip.
    if (ScrollRect* s = o.getComponent<ScrollRect>(); s && s->enabled()) childClip = clip.intersect(r);
  }
  for (Transform* t : o.transform().children()) collect(t->object(), canvas, childClip, out);
}

}  // namespace

const std::vector<UiElement>& collectUiElements(const Scene& scene, UiTreeBuffers& b) {
  b.canvases.clear();
  b.elements.clear();
  for (Component* comp : scene.components()) {
    auto* c = dynamic_cast<Canvas*>(comp);
    if (c && !c->destroyPending() && c->enabled() && c->object().activeInHierarchy() && rootCanvasOf(c->object()) == c)
      b.canvases.push_back(c);
  }
  // Insertion sort: stable, and without std::stable_sort's scratch buffer (a few canvases).
  auto& c = b.canvases;
  for (size_t i = 1; i < c.size(); ++i)
    for (size_t j = i; j > 0 && c[j]->sortingOrder < c[j - 1]->sortingOrder; --j) std::swap(c[j], c[j - 1]);
  for (Canvas* canvas : c) {
    UiRect whole = canvas->rect();
    Object& root = canvas->object();
    // The canvas object itself is the backdrop every element sits on.
    b.elements.push_back({&root, canvas, whole, whole});
    for (Transform* t : root.transform().children()) collect(t->object(), *canvas, whole, b.elements);
  }
  return b.elements;
}

std::vector<UiElement> collectUiElements(const Scene& scene) {
  UiTreeBuffers b;
  collectUiElements(scene, b);
  // A member is not moved out implicitly; a plain return would copy the vector.
  return std::move(b.elements);
}

Vec2 toScreen(const Canvas& canvas, Vec2 p) {
  float s = canvas.scaleFactor();
  return {p.x * s, canvas.screenSize().y - p.y * s};
}

Vec2 toCanvas(const Canvas& canvas, Vec2 px) {
  float s = canvas.scaleFactor();
  return {px.x / s, (canvas.screenSize().y - px.y) / s};
}

}  // namespace tf::ui
