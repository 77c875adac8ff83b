/*
 * Wires the UI into a runtime: component types and the sprite loader first, then the services, the
 * per-frame system and, where something is drawn, the overlay. The runtime owns the objects
 * created here, and they refer to one another, so the order of creation matters. The PointerRouter
 * service doubles as the sign that installation has been done.
 */
#include "platform/ui/Install.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SdlPointers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchControl.h"
#include "platform/ui/UiDrawer.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"

namespace tf {

void installUi(Runtime& runtime, const Listen<SDL_Event>& listen) {
  using namespace ui;
  if (runtime.service<PointerRouter>()) return;  // a second router would take every press twice
  registerComponents<Canvas, RectTransform, Text, ui::Image, Button, Slider, Toggle, Dropdown, InputField, ScrollRect,
                     GridLayoutGroup, TouchControl>(runtime.types());
  runtime.assets().setLoader<Sprite>("Sprite", [&runtime](const std::string& path) { return loadSprite(runtime, path); });

  UiScreen& screen = runtime.provide(std::make_unique<UiScreen>());
  TextEntry& entry = runtime.provide(std::make_unique<TextEntry>());
  // The router is built from entry and screen, so both must exist before it.
  PointerRouter& router = runtime.provide(std::make_unique<PointerRouter>(entry, screen));
  // Without a listener the router and its system are still installed, but no SDL events are hooked
  // up.
  if (listen) listenToSdlPointers(listen, router, screen);
  runtime.addSystem(std::make_unique<UiSystem>(router, screen));

  // The renderer is looked up just once, so one provided later would get no UI overlay.
  Renderer* renderer = runtime.service<Renderer>();
  if (renderer && renderer->mode() != DisplayMode::Headless) {
    UiDrawer& drawer = runtime.provide(std::make_unique<UiDrawer>(runtime));
    // Both callbacks hold the drawer by reference, so it must live as long as the renderer may
    // call them.
    renderer->addOverlay({[&drawer](int w, int h) { return drawer.prepare(w, h); },
                          [&drawer](int w, int h) { drawer.draw(w, h); }});
  }
}

}  // namespace tf
