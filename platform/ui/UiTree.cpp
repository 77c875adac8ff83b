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
  if (RectTransform* rt = o.getComponent<RectTransform>()) {
    UiRect r = rt->rect();
    out.push_back({&o, &canvas, r, clip});
    if (ScrollRect* s = o.getComponent<ScrollRect>(); s && s->enabled()) childClip = clip.intersect(r);
  }
  for (Transform* t : o.transform().children()) collect(t->object(), canvas, childClip, out);
}

}  // namespace

std::vector<UiElement> collectUiElements(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.findAll<Canvas>())
    if (c->enabled() && rootCanvasOf(c->object()) == c) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiElement> out;
  for (Canvas* c : canvases) {
    UiRect whole = c->rect();
    Object& root = c->object();
    // The canvas object itself is the backdrop every element sits on.
    out.push_back({&root, c, whole, whole});
    for (Transform* t : root.transform().children()) collect(t->object(), *c, whole, out);
  }
  return out;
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
