#include "platform/render/GlWindow.h"

#include <GLES3/gl3.h>

#include <cstdlib>

namespace tf {

std::unique_ptr<GlWindow> GlWindow::open(const DisplayOptions& options, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // The driver hint is process-wide; a windowed run after an offscreen one (tests) must not inherit it.
  if (options.mode == DisplayMode::Offscreen)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // Mesa's software renderer starts a drawing thread per core and splits every frame
  // between them. The game's frame at the quality it picks there is a few milliseconds of
  // pixel work: over many threads each one's share is smaller than the cost of waking
  // them and handing the tiles round (a profile of an 800 x 600 ride on 15 threads spent
  // a fifth of its time in the scheduler), while two hold 60 frames a second at 1280 x 720
  // for about a quarter less CPU per frame. A choice made in the environment is kept; any
  // other driver ignores the variable.
  setenv("LP_NUM_THREADS", "2", 0);
  std::unique_ptr<GlWindow> w(new GlWindow());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
  w->videoStarted_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The scene is drawn into framebuffers of its own; the window needs no depth or samples.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.mode == DisplayMode::Offscreen) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!w->window_) return fail("cannot open a window");
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) return fail("cannot create an OpenGL ES 3.0 context");
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // A window waits for the display (adaptive where offered: a late frame is shown at once
  // instead of a whole refresh later); where no vsync is had, the app's pacer holds the rate.
  if (options.mode != DisplayMode::Windowed || SDL_GL_SetSwapInterval(-1) != 0)
    SDL_GL_SetSwapInterval(options.mode == DisplayMode::Windowed ? 1 : 0);
  return w;
}

GlWindow::~GlWindow() {
  if (watching_) SDL_DelEventWatch(&GlWindow::watch, this);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize GlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

void GlWindow::makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

void GlWindow::swap() const { SDL_GL_SwapWindow(window_); }

void GlWindow::setFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = fullscreen;
}

void GlWindow::watchEvents() {
  if (watching_) return;
  SDL_AddEventWatch(&GlWindow::watch, this);
  watching_ = true;
}

int GlWindow::watch(void* self, SDL_Event* event) {
  static_cast<GlWindow*>(self)->handleEvent(*event);
  return 0;
}

void GlWindow::handleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_) &&
      event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    if (resized_) {
      PixelSize size = drawableSize();
      resized_(size.width, size.height);
    }
  } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    bool altEnter = event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
    if (event.key.keysym.sym == SDLK_F11 || altEnter) setFullscreen(!fullscreen_);
  }
}

}  // namespace tf
