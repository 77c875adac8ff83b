#include <gtest/gtest.h>

#include <set>

#include "platform/input/SdlEvents.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "tests/render/DemoScene.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

class OffscreenPicture : public RenderFixture {
 protected:
  void SetUp() override { startRender(DisplayMode::Offscreen); }
};

TEST_F(OffscreenPicture, LitRedBoxInFrontOfTheSky) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  Light& sun = addSun();
  addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
  Image frame = drawFrame();
  sun.setEnabled(false);
  Color unlit = drawFrame().pixel(80, 60);
  EXPECT_GT(frame.pixel(80, 60).r, unlit.r + 0.15f) << "the sun lights the face turned to it";
  ASSERT_EQ(frame.width, 160);
  ASSERT_EQ(frame.height, 120);
  Color centre = frame.pixel(80, 60);
  EXPECT_GT(centre.r, 0.25f);
  EXPECT_GT(centre.r, centre.g * 2);
  EXPECT_GT(centre.r, centre.b * 2);
  Color top = frame.pixel(80, 2);
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(top.b, 0.4f);
}

// Mean colour of a square of pixels around (x, y).
Color around(const Image& image, int x, int y, int half = 2) {
  Color sum{0, 0, 0, 0};
  int n = 0;
  for (int j = y - half; j <= y + half; ++j)
    for (int i = x - half; i <= x + half; ++i, ++n) {
      Color c = image.pixel(i, j);
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
    }
  return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

float brightness(const Color& c) { return c.r + c.g + c.b; }

TEST_F(OffscreenPicture, NearThingsHideFarThingsWhateverOrderTheyAreDrawnIn) {
  addCamera({0, 0, 5});  // sky clear, as in a level
  addSun();
  addShape("Box", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});              // near and red, drawn first
  addShape("Box", {0, 0, -20}, {0.1f, 0.1f, 0.9f, 1}, Vec3(12));  // far, big and blue, drawn after
  Color centre = around(drawFrame(), 80, 60);
  EXPECT_GT(centre.r, centre.b * 2);
}

TEST_F(OffscreenPicture, LongThingWhoseMiddleIsBehindTheCameraStillShows) {
  addCamera({0, 0, 0}, {0, 0, -1});
  addSun();
  // 40 m long, centred 15 m behind the camera: its front end is 5 m ahead.
  addShape("Box", {0, -1, 15}, {0.9f, 0.1f, 0.1f, 1}, {3, 1, 40});
  Color below = around(drawFrame(), 80, 110);
  EXPECT_GT(below.r, below.b * 2) << "a view test on the middle alone would drop it";
}

TEST_F(OffscreenPicture, MirroredPlaneStillShowsItsFront) {
  Object& cam = addCamera({0, 5, 0});
  cam.transform().lookAt({0, 0, 0}, {0, 0, -1});
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  cam.getComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  addSun();
  // A plane has one side; mirrored, its triangles wind the other way round.
  addShape("Plane", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1}, {-1, 1, 1});
  Color centre = drawFrame().pixel(80, 60);
  EXPECT_GT(centre.r, 0.25f) << "culled as if it were seen from below";
}

TEST_F(OffscreenPicture, ChangingOneRenderersMaterialChangesOnlyThatRenderer) {
  addCamera({0, 0, 6}, {0, 0, 0});
  addSun({-30, 0, 0});
  auto shared = std::make_shared<Material>();
  shared->color = {0.8f, 0.8f, 0.8f, 1};
  Asset<Material> grey(shared, "materials/Grey.json");
  MeshRenderer& left = addShape("Box", {-1.2f, 0, 0}, {1, 1, 1, 1});
  MeshRenderer& right = addShape("Box", {1.2f, 0, 0}, {1, 1, 1, 1});
  left.setSharedMaterial(grey);
  right.setSharedMaterial(grey);
  Image before = drawFrame();

  left.material().color = {0.1f, 0.2f, 0.9f, 1};
  Image after = drawFrame();

  // At 6 m with a 60-degree view, 1.2 m is 21 pixels from the centre.
  Color leftBefore = around(before, 59, 60), leftAfter = around(after, 59, 60);
  Color rightBefore = around(before, 101, 60), rightAfter = around(after, 101, 60);
  EXPECT_GT(leftAfter.b, leftAfter.r * 2) << "the changed box turned blue";
  EXPECT_LT(leftBefore.b, leftBefore.r * 1.2f) << "it was grey before";
  EXPECT_NEAR(rightAfter.r, rightBefore.r, 1.5f / 255);
  EXPECT_NEAR(rightAfter.b, rightBefore.b, 1.5f / 255);
  EXPECT_EQ(shared->color, (Color{0.8f, 0.8f, 0.8f, 1})) << "the shared asset is untouched";
  EXPECT_EQ(right.drawMaterial(0), shared.get());
}

TEST_F(OffscreenPicture, PointLightBrightensWhatIsNearAndNotWhatIsBeyondItsRange) {
  addCamera({0, 6, 7}, {0, 0, 0});
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  addShape("Plane", {0, 0, 0}, {0.7f, 0.7f, 0.7f, 1});
  Image dark = drawFrame();

  Object& lamp = scene_->createObject("Lamp");
  lamp.transform().setPosition({-2.5f, 0.5f, 0});
  auto* light = lamp.addComponent<Light>();
  light->type = LightType::Point;
  light->color = {1, 0.5f, 0.2f, 1};
  light->intensity = 3;
  light->range = 2;
  Image lit = drawFrame();

  // The lamp sits over the left of the picture; the right half is 5 m away.
  Vec3 nearPoint(-2.5f, 0, 0), farPoint(2.5f, 0, 0);
  Mat4 viewProj = scene_->find("Main Camera")->getComponent<Camera>()->projectionMatrix(160.f / 120.f) *
                  scene_->find("Main Camera")->getComponent<Camera>()->viewMatrix();
  auto toPixel = [&](Vec3 p) {
    Vec4 c = viewProj * Vec4(p, 1);
    return glm::ivec2(static_cast<int>((c.x / c.w * 0.5f + 0.5f) * 160),
                      static_cast<int>((0.5f - c.y / c.w * 0.5f) * 120));
  };
  glm::ivec2 n = toPixel(nearPoint), f = toPixel(farPoint);
  EXPECT_GT(brightness(around(lit, n.x, n.y)), brightness(around(dark, n.x, n.y)) + 0.3f);
  EXPECT_GT(around(lit, n.x, n.y).r, around(lit, n.x, n.y).b) << "it shines in its own colour";
  EXPECT_NEAR(brightness(around(lit, f.x, f.y)), brightness(around(dark, f.x, f.y)), 3.f / 255);

  light->setEnabled(false);
  Image off = drawFrame();
  EXPECT_NEAR(brightness(around(off, n.x, n.y)), brightness(around(dark, n.x, n.y)), 3.f / 255) << "switched off";
}

TEST_F(OffscreenPicture, SunCastsAShadowBesideABox) {
  Object& camera = addCamera({0, 8, 0});
  camera.transform().lookAt({0, 0, 0}, {0, 0, -1});
  addSun({-35, 0, 0});  // low, shining towards -Z: the shadow reaches 1.4 m past the box
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  addShape("Plane", {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1});
  addShape("Box", {0, 0.5f, 0}, {0.8f, 0.8f, 0.8f, 1});
  Image frame = drawFrame();
  // Looking straight down with -Z up in the picture (13 pixels a metre on the
  // ground): the shadow lies above the box, open ground below it.
  Color shadowed = around(frame, 80, 44), open = around(frame, 80, 100);
  EXPECT_LT(brightness(shadowed), brightness(open) * 0.8f);
}

TEST_F(OffscreenPicture, SolidColourCameraAndADepthOnlyCameraDrawnOverIt) {
  Object& back = addCamera({0, 0, 5});
  auto* backCam = back.getComponent<Camera>();
  backCam->clearFlags = CameraClear::SolidColor;
  backCam->backgroundColor = {0, 1, 0, 1};
  Object& front = scene_->createObject("Inset Camera");
  front.transform().setPosition({0, 0, 5});
  auto* inset = front.addComponent<Camera>();
  inset->depth = 1;
  inset->clearFlags = CameraClear::SolidColor;
  inset->backgroundColor = {1, 0, 1, 1};
  inset->viewportRect = {0.5f, 0.5f, 0.5f, 0.5f};  // top-right quarter
  Image frame = drawFrame();
  EXPECT_EQ(frame.pixel(20, 100), (Color{0, 1, 0, 1}));
  EXPECT_EQ(frame.pixel(140, 20), (Color{1, 0, 1, 1}));

  inset->depth = -1;  // now drawn first, and the full-screen camera covers it
  frame = drawFrame();
  EXPECT_EQ(frame.pixel(140, 20), (Color{0, 1, 0, 1}));
}

TEST_F(OffscreenPicture, EveryQualityLevelDrawsTheSamePictureAtTheWindowSize) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  addSun();
  addShape("Sphere", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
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
  renderer_->setQuality(7);
  EXPECT_EQ(renderer_->quality(), 2);
}

TEST_F(OffscreenPicture, ScreenshotIsAPngOfTheLastFrame) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  addSun();
  addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
  std::string error;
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
  EXPECT_EQ(decoded->rgba, frame.rgba);

  EXPECT_FALSE(renderer_->saveScreenshot((root_ / "no-such-folder" / "shot.png").string(), &error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

TEST_F(OffscreenPicture, ResizeChangesThePictureSize) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  renderer_->onResize(96, 64);
  Image frame = drawFrame();
  EXPECT_EQ(frame.width, 96);
  EXPECT_EQ(frame.height, 64);
  EXPECT_EQ(renderer_->drawableSize().width, 96);
}

TEST_F(OffscreenPicture, UnlitTransparentMaterialBlendsOverWhatIsBehind) {
  addCamera({0, 0, 5});
  Object& cam = *scene_->find("Main Camera");
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  cam.getComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  MeshRenderer& glass = addShape("Box", {0, 0, 0}, {1, 1, 1, 0.5f}, Vec3(2));
  glass.material().lit = false;
  glass.material().transparent = true;
  Color c = around(drawFrame(), 80, 60);
  // Half of linear white over black is about 0.73 once gamma-encoded.
  EXPECT_NEAR(c.r, 0.73f, 0.04f);
  EXPECT_NEAR(c.g, c.r, 0.01f);
}

TEST_F(OffscreenPicture, TextureOffsetAndScaleMoveTheImageOnTheSurface) {
  Object& cam = addCamera({0, 0, 3});
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  // Left half red, right half blue.
  Image halves{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
  auto texture = Texture::fromImage(halves);
  texture->repeat = true;
  MeshRenderer& board = addShape("Box", {0, 0, 0}, {1, 1, 1, 1}, Vec3(2.5f, 2.5f, 0.1f));
  board.material().lit = false;
  board.material().mainTexture = Asset<Texture>(texture, "");
  struct Case {
    Vec2 offset, scale;
    bool leftRed;
  };
  for (Case c : {Case{{0, 0}, {1, 1}, true}, Case{{0.5f, 0}, {1, 1}, false}, Case{{0, 0}, {-1, 1}, false}}) {
    board.material().textureOffset = c.offset;
    board.material().textureScale = c.scale;
    Image frame = drawFrame();
    Color left = around(frame, 55, 60), right = around(frame, 105, 60);
    EXPECT_EQ(left.r > left.b, c.leftRed) << "offset " << c.offset.x << " scale " << c.scale.x;
    EXPECT_EQ(right.r > right.b, !c.leftRed) << "offset " << c.offset.x << " scale " << c.scale.x;
  }
}

TEST_F(OffscreenPicture, FogTurnsFarThingsToTheFogColour) {
  addCamera({0, 0, 0}, {0, 0, -1});
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogColor = {1, 1, 1, 1};
  settings->fogStart = 10;
  settings->fogEnd = 60;
  settings->fogDensity = 0.03f;
  MeshRenderer& box = addShape("Box", {0, 0, -5}, {0, 0, 0, 1});
  box.material().lit = false;
  // A black box whose front face is `face` metres away shows white fog of the
  // mode's amount, gamma-encoded.
  struct Case {
    FogMode mode;
    float face;
  };
  const Case cases[] = {{FogMode::Linear, 5},
                        {FogMode::Linear, 30},
                        {FogMode::Linear, 80},
                        {FogMode::Off, 80},
                        {FogMode::Exponential, 30}};
  for (auto& c : cases) {
    settings->fogMode = c.mode;
    float size = c.face * 0.3f;
    box.transform().setPosition({0, 0, -(c.face + size / 2)});
    box.transform().setLocalScale(Vec3(size));
    Color centre = around(drawFrame(), 80, 60);
    float amount = c.mode == FogMode::Off      ? 0
                   : c.mode == FogMode::Linear ? std::clamp((c.face - 10) / 50, 0.f, 1.f)
                                               : 1 - std::exp(-(0.03f * c.face) * (0.03f * c.face));
    float expected = std::pow(amount, 1 / 2.2f);
    EXPECT_NEAR(centre.g, expected, 0.02f) << "face at " << c.face << " m, mode " << static_cast<int>(c.mode);
  }
}

TEST_F(OffscreenPicture, WorldTextAndParticlesShowInTheirColours) {
  Object& cam = addCamera({0, 0, 5});
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  cam.getComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  Object& sign = scene_->createObject("Sign");
  sign.transform().setPosition({-1.5f, 0, 0});
  auto* text = sign.addComponent<TextMesh>();
  text->text = "HH";
  text->characterSize = 1.5f;
  text->color = {0, 1, 0, 1};
  Object& sparks = scene_->createObject("Sparks");
  sparks.transform().setPosition({1.5f, -0.5f, 0});
  auto* ps = sparks.addComponent<ParticleSystem>();
  ps->startColor = ps->endColor = {1, 0, 0, 1};
  ps->speed = 0.5f;
  ps->rate = 200;
  ps->additive = true;
  Image frame = drawFrame(20);
  auto count = [&](int x0, int x1, auto test) {
    int n = 0;
    for (int y = 0; y < frame.height; ++y)
      for (int x = x0; x < x1; ++x) n += test(frame.pixel(x, y));
    return n;
  };
  auto green = [](Color c) { return c.g > 0.5f && c.r < 0.2f; };
  auto red = [](Color c) { return c.r > 0.5f && c.g < 0.2f; };
  EXPECT_GT(count(0, 80, green), 30) << "text on the left";
  EXPECT_GT(count(80, 160, red), 30) << "sparks on the right";
  EXPECT_EQ(count(80, 160, green), 0);
  EXPECT_EQ(count(0, 80, red), 0);
}

TEST_F(OffscreenPicture, QualityLevelsRebuildScaleSamplesAndShadowMap) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  auto& gl = dynamic_cast<GlRenderer&>(*renderer_);
  struct Case {
    int level;
    PixelSize scene;
    int samples, shadow;
  };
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

TEST_F(OffscreenPicture, OverlaysDrawOnTopAndShowInScreenshots) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
  std::vector<std::string> order;
  renderer_->addOverlay([&](int w, int h) {
    order.push_back("first");
    // A yellow bar over the top quarter of the window, as the UI would draw.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, h * 3 / 4, w, h / 4);
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  });
  renderer_->addOverlay([&](int, int) { order.push_back("second"); });
  Image frame = drawFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(frame.pixel(80, 10), (Color{1, 1, 0, 1}));
  EXPECT_GT(frame.pixel(80, 60).r, frame.pixel(80, 60).g * 2) << "the scene below the bar";
}

TEST_F(OffscreenPicture, OverlayTexturesKeepTheirPixelsAsTheyAre) {
  auto texture = Texture::fromImage(Image{1, 1, {128, 64, 32, 255}});
  uintptr_t id = renderer_->overlayTexture(texture);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(renderer_->overlayTexture(texture), id) << "uploaded once";
  EXPECT_EQ(renderer_->overlayTexture(nullptr), 0u);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(id), 0);
  uint8_t pixel[4] = {0, 0, 0, 0};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  EXPECT_EQ(pixel[0], 128);
  EXPECT_EQ(pixel[1], 64);
  EXPECT_EQ(pixel[2], 32);
}

TEST_F(OffscreenPicture, DemoSceneDrawsEverythingWithoutComplaint) {
  buildDemoScene(*rt_, *scene_);
  Image frame = drawFrame(10);
  // Many distinct colours: sky, track, crates, lamp glow, text, particles.
  std::set<uint32_t> colours;
  for (size_t i = 0; i < frame.rgba.size(); i += 4)
    colours.insert((frame.rgba[i] >> 4) << 8 | (frame.rgba[i + 1] >> 4) << 4 | (frame.rgba[i + 2] >> 4));
  EXPECT_GT(colours.size(), 100u);
  for (auto& line : rt_->log().lines()) EXPECT_EQ(line.find("Renderer"), std::string::npos) << line;
}

TEST_F(OffscreenPicture, ModelWithoutRendererMaterialsShowsItsOwnColour) {
  float positions[] = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
  uint16_t indices[] = {0, 1, 2, 0, 2, 3};
  std::string bin(reinterpret_cast<const char*>(positions), sizeof positions);
  bin.append(reinterpret_cast<const char*>(indices), sizeof indices);
  writeFile("models/card.bin", bin);
  writeFile("models/Card.gltf", R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 0.8, 0, 1]}}],
    "buffers": [{"uri": "card.bin", "byteLength": 60}],
    "bufferViews": [{"buffer": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 12}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [-1, -1, 0], "max": [1, 1, 0]},
                  {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}]})");
  addCamera({0, 0, 3});
  addSun();
  Object& card = scene_->createObject("Card");
  auto* r = card.addComponent<MeshRenderer>();
  r->mesh = rt_->assets().load<Mesh>("models/Card.gltf");
  Color centre = around(drawFrame(), 80, 60);
  EXPECT_GT(centre.g, 0.4f);
  EXPECT_GT(centre.g, centre.r * 2);
  EXPECT_GT(centre.g, centre.b * 2);
}

class OffscreenWithInput : public RenderFixture {};

TEST_F(OffscreenWithInput, WindowResizeArrivesThroughTheInputModulesEvents) {
  // Installed as the app does: the input module's event service first.
  root_ = std::filesystem::temp_directory_path() / ("tf-render-input-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root_);
  rt_ = std::make_unique<Runtime>(1);
  rt_->log().setEcho(false);
  auto& events = rt_->provide(std::make_unique<SdlEvents>());
  DisplayOptions options;
  options.mode = DisplayMode::Offscreen;
  options.width = 160;
  options.height = 120;
  installRender(*rt_, options);
  renderer_ = rt_->service<Renderer>();
  auto* window = static_cast<SDL_Window*>(renderer_->windowHandle());
  SDL_SetWindowSize(window, 200, 100);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  EXPECT_EQ(renderer_->drawableSize().width, 160) << "nothing changes until the pump hands the event over";

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window);
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 200;
  e.window.data2 = 100;
  events.dispatch(e);
  EXPECT_EQ(renderer_->drawableSize().width, 200);
  EXPECT_EQ(renderer_->drawableSize().height, 100);
  scene_ = &rt_->newScene();
  EXPECT_EQ(drawFrame().width, 200);
}

}  // namespace
}  // namespace tf::test
