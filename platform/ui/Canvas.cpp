/*
 * Derives the UI scale and the canvas rectangle, in scaled units, from the screen's size in
 * pixels.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UiScreen.h"

namespace tf::ui {

void Canvas::describe(ClassBuilder<Canvas>& c) {
  c.TF_FIELD(referenceResolution).TF_FIELD(matchWidthOrHeight).TF_FIELD(sortingOrder);
}

float Canvas::scaleFactor(Vec2 screenPx) const {
  Vec2 ref = glm::max(referenceResolution, Vec2(1, 1));
  Vec2 screen = glm::max(screenPx, Vec2(1, 1));
  float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  float logW = std::log2(screen.x / ref.x);
  float logH = std::log2(screen.y / ref.y);
  // Blending logarithms weighs doubling and halving equally: width ratio 2 and height ratio 0.5 at
  // match 0.5 give scale 1.
  return std::exp2(logW + (logH - logW) * match);
}

Vec2 Canvas::screenSize() const {
  const UiScreen* screen = runtime().service<UiScreen>();
  // Without a UiScreen the reference size stands in, which normally makes the scale 1.
  return screen ? screen->sizePx : referenceResolution;
}

float Canvas::scaleFactor() const { return scaleFactor(screenSize()); }

UiRect Canvas::rect() const { return {Vec2(0, 0), screenSize() / scaleFactor()}; }

Canvas* rootCanvasOf(const Object& object) {
  Canvas* found = nullptr;
  // Climbs to the top without stopping at the first hit, so the outermost canvas wins; null when
  // there is none.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Canvas* c = t->object().getComponent<Canvas>()) found = c;
  return found;
}

}  // namespace tf::ui
