#pragma once
#include <memory>

#include "platform/render/Renderer.h"

namespace tf {
class Runtime;
}

namespace tf::ui {

// Draws the active scene's canvases over the 3D picture with ImGui draw lists (GLES 3).
// Created only when a GL renderer exists; its GL objects live in that context.
class UiDrawer {
 public:
  explicit UiDrawer(Runtime& runtime);
  ~UiDrawer();
  UiDrawer(const UiDrawer&) = delete;
  UiDrawer& operator=(const UiDrawer&) = delete;

  // Called by the renderer with its context current: prepare lays out the frame's
  // widgets and says what they will draw (a fingerprint, and whether a layer covers the
  // whole picture); draw puts the prepared frame over the 3D picture.
  OverlayFrame prepare(int widthPx, int heightPx);
  void draw(int widthPx, int heightPx);

 private:
  struct State;
  std::unique_ptr<State> state_;
  Runtime& runtime_;
};

}  // namespace tf::ui
