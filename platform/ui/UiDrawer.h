#pragma once
#include <memory>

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

  // Called by the renderer after the 3D pass with its context current.
  void draw(int widthPx, int heightPx);

 private:
  struct State;
  std::unique_ptr<State> state_;
  Runtime& runtime_;
};

}  // namespace tf::ui
