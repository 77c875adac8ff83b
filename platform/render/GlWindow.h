#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Display.h"
#include "platform/render/Renderer.h"

namespace tf {

// The SDL window and its OpenGL ES 3.0 context (a hidden one on the offscreen
// driver). It reacts to its own events: size changes, and F11 or Alt+Enter for
// fullscreen. They come from the app's event pump when there is one, else from an
// SDL event watch of its own.
class GlWindow {
 public:
  // Nothing with *error saying what failed (no display, no GLES 3.0).
  static std::unique_ptr<GlWindow> open(const DisplayOptions& options, std::string* error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_GLContext context() const { return context_; }
  PixelSize drawableSize() const;
  void makeCurrent() const;
  void swap() const;
  void setFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  void onResized(std::function<void(int, int)> handler) { resized_ = std::move(handler); }
  void handleEvent(const SDL_Event& event);
  // For runs without the app's pump (tools, tests): events reach
  // handleEvent whenever anything pumps SDL's queue.
  void watchEvents();

 private:
  GlWindow() = default;
  static int watch(void* self, SDL_Event* event);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
  bool videoStarted_ = false;
  bool watching_ = false;
  std::function<void(int, int)> resized_;
};

}  // namespace tf
