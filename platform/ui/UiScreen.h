#pragma once
#include "platform/core/Math.h"

namespace tf::ui {

// The screen the canvases are laid out on, in pixels. The UI system keeps it at the
// renderer's drawable size; headless it stays at the reference resolution.
struct UiScreen {
  Vec2 sizePx{1920, 1080};
};

}  // namespace tf::ui
