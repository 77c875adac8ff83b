/*
 * Draws frames on an Offscreen display and checks what belongs to the frame as a whole rather than
 * to the things in it. The tests change the quality level, the size or the overlays through the
 * renderer, draw again, and read back the image, the render targets or a saved PNG. Most start
 * from the fixture's 160 x 120 window. The last test builds the runtime by hand, because it needs
 * the event pump in place before the renderer is installed.
 */
#include <gtest/gtest.h>

#include "platform/app/SdlEvents.h"
#include "platform/render/GlRenderer.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

// The frame as a whole: its size, quality level, screenshots, overlays and window events.
class OffscreenFrame : public RenderFixture {
 protected:
  void SetUp() override { startRender(DisplayMode::Offscreen); }
};

TEST_F(OffscreenFrame, EveryQualityLevelDrawsTheSamePictureAtTheWindowSize) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  addSun();
  addShape("Sphere", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
  // Going back to 0 at the end also covers the step down from the highest level, not just the
  // climb.
  for (int level : {0, 1, 2, 0}) {
    renderer_->setQuality(level);
    Image frame = drawFrame();
    ASSERT_EQ(frame.width, 160) << "level " << level;
    ASSERT_EQ(frame.height, 120);
    EXPECT_EQ(renderer_->quality(), level);
    Color centre = around(frame, 80, 60);
    EXPECT_GT(centre.r, centre.g * 2) << "level " << level;
    EXPECT_GT(frame.pixel(80, 2).b, frame.pixel(80, 2).r) << "level " << level;
  }
  // A level above the range is brought down to the highest one, 2, instead of being refused.
  renderer_->setQuality(7);
  EXPECT_EQ(renderer_->quality(), 2);
}

TEST_F(OffscreenFrame, ScreenshotIsAPngOfTheLastFrame) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  addSun();
  addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
  std::string error;
  // Without a drawn frame there is nothing to save, so this has to come before the first
  // drawFrame.
  EXPECT_FALSE(renderer_->saveScreenshot((root_ / "early.png").string(), &error)) << "nothing drawn yet";
  EXPECT_NE(error.find("no frame"), std::string::npos) << error;
  Image frame = drawFrame();
  auto path = (root_ / "shot.png").string();
  ASSERT_TRUE(renderer_->saveScreenshot(path, &error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = decodeImage(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, frame.width);
  // PNG is lossless, so the decoded bytes must equal the frame's exactly, with no tolerance.
  EXPECT_EQ(decoded->rgba, frame.rgba);

  EXPECT_FALSE(renderer_->saveScreenshot((root_ / "no-such-folder" / "shot.png").string(), &error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

TEST_F(OffscreenFrame, ResizeChangesThePictureSize) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  renderer_->onResize(96, 64);
  Image frame = drawFrame();
  EXPECT_EQ(frame.width, 96);
  EXPECT_EQ(frame.height, 64);
  EXPECT_EQ(renderer_->drawableSize().width, 96);
}

TEST_F(OffscreenFrame, QualityLevelsRebuildScaleSamplesAndShadowMap) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  // A cast to a reference throws if the renderer is of another type, so the test cannot go on with
  // a null pointer.
  auto& gl = dynamic_cast<GlRenderer&>(*renderer_);
  struct Case {
    int level;
    PixelSize scene;
    int samples, shadow;
  };
  // The scene is drawn at 0.6, 0.8 and 1 times the window's size: 160 x 0.6 = 96 and 120 x 0.6 =
  // 72. The final picture stays 160 wide at each level.
  for (Case c : {Case{0, {96, 72}, 0, 512}, Case{1, {128, 96}, 0, 1024}, Case{2, {160, 120}, 4, 2048}}) {
    renderer_->setQuality(c.level);
    drawFrame();
    EXPECT_EQ(gl.targets().sceneSize().width, c.scene.width) << c.level;
    EXPECT_EQ(gl.targets().sceneSize().height, c.scene.height) << c.level;
    EXPECT_EQ(gl.targets().samples(), c.samples) << c.level;
    EXPECT_EQ(gl.targets().shadowSize(), c.shadow) << c.level;
    EXPECT_EQ(gl.targets().finalSize().width, 160) << "screenshots keep the window size";
  }
}

TEST_F(OffscreenFrame, OverlaysDrawOnTopAndShowInScreenshots) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
  // Both overlays hold a reference to this list, so it must outlive the last frame drawn.
  std::vector<std::string> order;
  renderer_->addOverlay([&](int w, int h) {
    order.push_back("first");
    // A yellow bar over the top quarter of the window, as the UI would draw.
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom: y = 90 with a height of 30 is the top quarter of 120
    // rows. The image counts from the top, so row 10 lies inside the bar.
    glScissor(0, h * 3 / 4, w, h / 4);
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor test is global state; left on, it would confine later clears and draws to the
    // bar.
    glDisable(GL_SCISSOR_TEST);
  });
  renderer_->addOverlay([&](int, int) { order.push_back("second"); });
  Image frame = drawFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(frame.pixel(80, 10), (Color{1, 1, 0, 1}));
  EXPECT_GT(frame.pixel(80, 60).r, frame.pixel(80, 60).g * 2) << "the scene below the bar";
}

TEST_F(OffscreenFrame, OverlayTexturesKeepTheirPixelsAsTheyAre) {
  auto texture = Texture::fromImage(Image{1, 1, {128, 64, 32, 255}});
  uintptr_t id = renderer_->overlayTexture(texture);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(renderer_->overlayTexture(texture), id) << "uploaded once";
  EXPECT_EQ(renderer_->overlayTexture(nullptr), 0u);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  // Attaching the texture to a framebuffer lets its stored bytes be read directly, with no shader
  // or blending in between that could change them.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(id), 0);
  uint8_t pixel[4] = {0, 0, 0, 0};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  EXPECT_EQ(pixel[0], 128);
  EXPECT_EQ(pixel[1], 64);
  EXPECT_EQ(pixel[2], 32);
}

class OffscreenWithEvents : public RenderFixture {};

TEST_F(OffscreenWithEvents, WindowResizeArrivesThroughTheAppsEventPump) {
  // Installed as the app does: listening to the app's events.
  root_ = std::filesystem::temp_directory_path() / ("tf-render-input-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root_);
  rt_ = std::make_unique<Runtime>(1);
  rt_->log().setEcho(false);
  // The pump must exist before installRender, which is given its listen() result to hear window
  // events through.
  auto& events = rt_->provide(std::make_unique<SdlEvents>());
  DisplayOptions options;
  options.mode = DisplayMode::Offscreen;
  options.width = 160;
  options.height = 120;
  installRender(*rt_, options, events.listen());
  renderer_ = rt_->service<Renderer>();
  auto* window = static_cast<SDL_Window*>(renderer_->windowHandle());
  SDL_SetWindowSize(window, 200, 100);
  // SDL queues events of its own for the size change. They are dropped here so that the one
  // dispatched below is the only resize the renderer can react to.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  EXPECT_EQ(renderer_->drawableSize().width, 160) << "nothing changes until the pump hands the event over";

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // The event carries the real window's id, as one sent by SDL would.
  e.window.windowID = SDL_GetWindowID(window);
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 200;
  e.window.data2 = 100;
  events.dispatch(e);
  EXPECT_EQ(renderer_->drawableSize().width, 200);
  EXPECT_EQ(renderer_->drawableSize().height, 100);
  // startRender was not called in this test, so the scene that drawFrame needs is set here.
  scene_ = &rt_->newScene();
  EXPECT_EQ(drawFrame().width, 200);
}

}  // namespace
}  // namespace tf::test
