/*
 * Turns SDL events into four atomic flags that other threads can read. The constructor registers
 * the watch with this object's address and the destructor removes it, so the object must stay in
 * place between the two.
 */
#include "platform/app/WindowPresence.h"

namespace tf {

// A null window gets id 0, which no SDL window has. The watch is added last because events may
// arrive from then on.
WindowPresence::WindowPresence(SDL_Window* window) : windowId_(window ? SDL_GetWindowID(window) : 0) {
  if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) minimised_ = true;
  SDL_AddEventWatch(&WindowPresence::watch, this);
}

WindowPresence::~WindowPresence() { SDL_DelEventWatch(&WindowPresence::watch, this); }

int WindowPresence::watch(void* self, SDL_Event* event) {
  static_cast<WindowPresence*>(self)->handle(*event);
  // SDL ignores what an event watch returns; the event is queued regardless.
  return 0;
}

void WindowPresence::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      return;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      exposed_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != windowId_) return;
      break;
    default:
      return;
  }
  // Reached only for this window's own events. Minimised and hidden are separate flags, so a
  // restore does not undo a hide.
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
      hidden_ = false;
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
    default: break;
  }
}

}  // namespace tf
