#pragma once
// Platform-private: turns the shown UI elements into ImGui draw-list shapes.
#include <imgui.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UiTree.h"

namespace tf::ui {

struct Sprite;

struct PaintContext {
  ImDrawList* list = nullptr;
  ImFont* font = nullptr;
  std::function<ImTextureID(const std::shared_ptr<Sprite>&)> texture;
  double time = 0;  // unscaled seconds, for the caret's blink
};

// Draws the elements in order, then the open drop-down lists over everything.
void paintUi(const std::vector<UiElement>& elements, const PaintContext& ctx);

}  // namespace tf::ui
