/*
 * Refreshes the layout size before routing, so pointers are tested against the current drawable; a
 * headless run or an empty drawable keeps the last size. Handlers wait for uiEvents, and unloading
 * a scene resets the router.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiScreen.h"

namespace tf::ui {

void UiSystem::pollInput(Runtime& runtime) {
  if (Renderer* r = runtime.service<Renderer>(); r && r->mode() != DisplayMode::Headless) {
    PixelSize size = r->drawableSize();
    if (size.width > 0 && size.height > 0) screen_.sizePx = Vec2(size.width, size.height);
  }
  if (Scene* scene = runtime.scene()) router_.process(*scene, runtime.service<Input>());
}

void UiSystem::uiEvents(Scene&) { router_.runHandlers(); }

void UiSystem::sceneUnloading(Scene& scene) { router_.reset(scene.runtime().service<Input>()); }

}  // namespace tf::ui
