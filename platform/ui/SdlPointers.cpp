#include "platform/ui/SdlPointers.h"

#include <SDL.h>

#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiScreen.h"

namespace tf::ui {

namespace {

// Mouse positions come in window points, fingers in 0..1 of the window; both are
// handed on as fractions of the window so they land right on the drawable pixels.
PointerEvent windowPointer(PointerEvent::Kind kind, int64_t id, Uint32 windowId, int x, int y, const UiScreen& screen) {
  Vec2 fraction = Vec2(x, y) / screen.sizePx;  // no window (tests): already pixels
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) fraction = Vec2(x, y) / Vec2(ww, wh);
  }
  PointerEvent e = pointerEvent(kind, id, fraction);
  e.normalized = true;
  return e;
}

int64_t fingerPointer(const SDL_TouchFingerEvent& f) {
  // Finger ids are unique per touch device; mix the device in for the rare second one.
  return static_cast<int64_t>(f.fingerId) * 131 + static_cast<int64_t>(f.touchId);
}

}  // namespace

void listenToSdlPointers(const Listen<SDL_Event>& listen, PointerRouter& router, const UiScreen& screen) {
  listen([&router, &screen, mouse = PointerEvent{}](const SDL_Event& e) mutable {
    using Kind = PointerEvent::Kind;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthetic mouse events; the finger events carry them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        router.push(windowPointer(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, kMousePointer,
                                  e.button.windowID, e.button.x, e.button.y, screen));
        return;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        mouse = windowPointer(Kind::Move, kMousePointer, e.motion.windowID, e.motion.x, e.motion.y, screen);
        router.push(mouse);
        return;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        PointerEvent w = mouse;  // where the mouse last was
        w.kind = Kind::Wheel;
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        w.wheel = Vec2(e.wheel.x, e.wheel.y) * flip;
        router.push(w);
        return;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // And mice can arrive as synthetic fingers (phones); the mouse events carry those.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        Kind kind = e.type == SDL_FINGERDOWN ? Kind::Down : e.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
        PointerEvent p = pointerEvent(kind, fingerPointer(e.tfinger), Vec2(e.tfinger.x, e.tfinger.y));
        p.normalized = true;
        router.push(p);
        return;
      }
      case SDL_TEXTINPUT:
        router.typeText(e.text.text);
        return;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) router.backspace();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) router.submitText();
        return;
      case SDL_WINDOWEVENT:
        // A lost window takes its mouse button with it; let go rather than stick.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) router.push(pointerEvent(Kind::Cancel, kMousePointer, {0, 0}));
        return;
      default:
        return;
    }
  });
}

}  // namespace tf::ui
