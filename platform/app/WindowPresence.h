#pragma once
#include <SDL.h>

#include <atomic>

namespace tf {

// Whether the game's window can be seen, as SDL's window and application events tell
// it the moment they arrive: an event watch, since on a phone the background events
// come from another thread and must be answered before the call that sent them
// returns. Minimised, hidden or in the background, the window is not shown.
class WindowPresence {
 public:
  explicit WindowPresence(SDL_Window* window);
  ~WindowPresence();
  WindowPresence(const WindowPresence&) = delete;
  WindowPresence& operator=(const WindowPresence&) = delete;

  bool shown() const { return !minimised_ && !hidden_ && !background_; }
  // Whether the window was uncovered, restored or brought back since last asked: what
  // it showed may be gone and must be drawn again.
  bool takeExposed() { return exposed_.exchange(false); }

  // What the watch does with one event (public for tests, which feed it events).
  void handle(const SDL_Event& event);

 private:
  static int watch(void* self, SDL_Event* event);

  Uint32 windowId_;
  std::atomic<bool> minimised_{false}, hidden_{false}, background_{false}, exposed_{false};
};

}  // namespace tf
