#pragma once
#include <vector>

#include "platform/ui/UiRect.h"

namespace tf {
class Object;
class Scene;
}  // namespace tf

namespace tf::ui {

class Canvas;

// One shown UI element with its place, ready to draw or hit-test.
struct UiElement {
  Object* object = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it belongs to
  UiRect rect;               // canvas units
  UiRect clip;               // what a scroll view above it lets through
};

// Every active element under a root canvas, in drawing order: canvases by sorting
// order (then scene order), each tree parent before children, siblings in order.
// The last element that contains a point is the topmost there.
std::vector<UiElement> collectUiElements(const Scene& scene);

// The same into buffers kept from frame to frame, so drawing allocates nothing
// once the UI has settled.
struct UiTreeBuffers {
  std::vector<UiElement> elements;
  std::vector<Canvas*> canvases;
};
const std::vector<UiElement>& collectUiElements(const Scene& scene, UiTreeBuffers& buffers);

// Canvas units of an element's canvas to screen pixels (y down from the top-left) and back.
Vec2 toScreen(const Canvas& canvas, Vec2 canvasPoint);
Vec2 toCanvas(const Canvas& canvas, Vec2 screenPx);

}  // namespace tf::ui
