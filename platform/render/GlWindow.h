#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Display.h"
#include "platform/render/Renderer.h"

namespace tf {

// The SDL window and its OpenGL ES 3.0 context (a hidden one on the offscreen
// driver). Also watches the window's own events: size changes, and F11 or
// Alt+Enter for fullscreen, so no other module has to forward them.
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

 private:
  GlWindow() = default;
  static int watch(void* self, SDL_Event* event);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
  bool videoStarted_ = false;
  std::function<void(int, int)> resized_;
};

}  // namespace tf
