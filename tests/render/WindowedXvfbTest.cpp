/*
 * Runs the renderer in a real SDL window on an Xvfb server and checks drawing, resizing,
 * fullscreen switching and the error when no display answers. DISPLAY and SDL_VIDEODRIVER are set
 * before startRender, since SDL reads them when its video part starts. The drawing test keeps a
 * running frame count, so an added drawFrame changes the totals expected after it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "tests/render/RenderFixture.h"
#include "tests/support/Xvfb.h"

namespace tf::test {
namespace {

// The server outlives the renderer: fixture members are destroyed after TearDown
// has closed the window, and Xlib ends the process when its server vanishes.
class WindowedMode : public RenderFixture {
 protected:
  XvfbServer server_;
  // Filled inside the tests, because the display's name is known only once the server has started.
  std::optional<ScopedEnv> display_, driver_;
};

TEST_F(WindowedMode, OpensARealWindowUnderXvfbAndDrawsFrames) {
  auto program = findProgram("Xvfb");
  if (!program) GTEST_SKIP() << "Xvfb is not installed";
  auto display = server_.start(*program);
  ASSERT_TRUE(display) << "Xvfb did not start";
  display_.emplace("DISPLAY", *display);
  driver_.emplace("SDL_VIDEODRIVER", "x11");

  startRender(DisplayMode::Windowed, 320, 240);
  ASSERT_EQ(renderer_->mode(), DisplayMode::Windowed);
  auto* window = static_cast<SDL_Window*>(renderer_->windowHandle());
  ASSERT_NE(window, nullptr);
  EXPECT_NE(renderer_->glContext(), nullptr);
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);

  addCamera({0, 0.5f, 4}, {0, 0, 0});
  addSun();
  addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
  int overlayCalls = 0;
  renderer_->addOverlay([&](int w, int h) {
    ++overlayCalls;
    EXPECT_EQ(w, renderer_->drawableSize().width);
    EXPECT_EQ(h, renderer_->drawableSize().height);
  });
  Image frame = drawFrame(5);
  EXPECT_EQ(renderer_->framesDrawn(), 5);
  EXPECT_EQ(overlayCalls, 5);
  ASSERT_EQ(frame.width, 320);
  Color centre = frame.pixel(160, 120);
  // The box's red is eight times its green, so asking for twice leaves room for the lighting.
  EXPECT_GT(centre.r, centre.g * 2);
  EXPECT_GT(frame.pixel(160, 3).b, frame.pixel(160, 3).r);

  // The window manager's resize reaches the renderer through SDL's event queue.
  SDL_SetWindowSize(window, 400, 300);
  // Waits at most about a second (100 x 10 ms) and draws nothing, so the frame count stays at 5.
  for (int i = 0; i < 100 && renderer_->drawableSize().width != 400; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  EXPECT_EQ(renderer_->drawableSize().width, 400);
  EXPECT_EQ(drawFrame().height, 300);

  // F11 toggles fullscreen, and so does the renderer's own switch.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&key);
  // No pump or frame comes between the push and this check: the key has to act as it is pushed.
  EXPECT_TRUE(renderer_->fullscreen());
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  renderer_->setFullscreen(false);
  EXPECT_FALSE(renderer_->fullscreen());
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  drawFrame();
  // Five frames at first, one after the resize and one after leaving fullscreen.
  EXPECT_EQ(renderer_->framesDrawn(), 7);
}

TEST_F(WindowedMode, NoDisplayIsAClearErrorNotACrash) {
  display_.emplace("DISPLAY", ":9876");  // nobody serves this one
  driver_.emplace("SDL_VIDEODRIVER", "x11");
  try {
    startRender(DisplayMode::Windowed);
    ADD_FAILURE() << "a window opened without a display";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("windowed display"), std::string::npos) << e.what();
  }
  // startRender fills rt_ before it installs the renderer, so the runtime can still be asked after
  // the throw.
  EXPECT_EQ(rt_->service<Renderer>(), nullptr);
}

}  // namespace
}  // namespace tf::test
