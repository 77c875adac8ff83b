// The Sandbox drawn offscreen: sky at the top of the picture, and ground that the sun
// lights and the props shade. Skipped where no GL context can be made.
#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "tests/sandbox/SandboxRun.h"

namespace tf::test {
namespace {

float luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The part of the picture the panel does not cover: the left 70 %.
constexpr float kFreeWidth = 0.7f;

class SandboxPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      run = std::make_unique<SandboxRun>(RunMode::Offscreen, 320, 180);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen GL here: " << e.what();
    }
    renderer = run->rt.service<Renderer>();
  }
  Image frame() {
    run->rt.frame(1.f / 60.f);
    return renderer->lastFrame();
  }
  // Pixels of the lower part of the free picture, where the start view has its ground.
  template <class F>
  void forGround(const Image& image, F&& f) {
    int w = static_cast<int>(image.width * kFreeWidth);
    for (int y = image.height * 6 / 10; y < image.height; ++y)
      for (int x = 0; x < w; ++x) f(x, y);
  }

  std::unique_ptr<SandboxRun> run;
  Renderer* renderer = nullptr;
};

TEST_F(SandboxPicture, TheTopOfThePictureIsSky) {
  ASSERT_TRUE(run->load()) << run->error;
  run->run(0.3);
  Image image = frame();
  ASSERT_EQ(image.width, 320);
  int w = static_cast<int>(image.width * kFreeWidth);
  for (int y = 0; y < image.height / 20; ++y) {
    Color first = image.pixel(0, y);
    for (int x = 0; x < w; x += 4) {
      Color c = image.pixel(x, y);
      EXPECT_GT(c.b, c.g) << x << "," << y;  // a blue sky, not grass, dirt or a sign
      EXPECT_GT(c.b, 0.5f) << x << "," << y;
      // A smooth gradient: nothing stands in front of it up here.
      EXPECT_NEAR(luminance(c), luminance(first), 0.06f) << x << "," << y;
    }
  }
}

TEST_F(SandboxPicture, TheSunLightsTheGroundAndThePropsShadeIt) {
  ASSERT_TRUE(run->load()) << run->error;
  run->run(0.3);
  Light* sun = nullptr;
  for (Light* l : run->scene().findAll<Light>())
    if (l->type == LightType::Directional) sun = l;
  ASSERT_NE(sun, nullptr);

  Image shadowed = frame();
  sun->shadows = false;
  Image unshadowed = frame();
  sun->setEnabled(false);
  Image unlit = frame();

  double litSum = 0, unlitSum = 0;
  int pixels = 0, brightened = 0;
  forGround(shadowed, [&](int x, int y) {
    float a = luminance(shadowed.pixel(x, y)), b = luminance(unshadowed.pixel(x, y));
    litSum += a;
    unlitSum += luminance(unlit.pixel(x, y));
    brightened += b - a > 0.06f ? 1 : 0;
    ++pixels;
  });
  EXPECT_GT((litSum - unlitSum) / pixels, 0.1) << "the sun adds light to the ground";
  EXPECT_GT(brightened, pixels / 100) << "shadows fall on the ground in view: " << brightened << " of " << pixels;
  EXPECT_LT(brightened, pixels / 2) << "most of the ground is in the sun";
}

TEST_F(SandboxPicture, NearerMeshesHideFartherOnesUnderASky) {
  // Drawn in creation order, the far wall comes last; depth must still keep it behind.
  Scene& scene = run->rt.newScene("Depth");
  Object& camera = scene.createObject("Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, 0, 5});
  camera.addComponent<Camera>();
  auto box = [&](const char* name, float z, Vec3 scale, Color color) {
    Object& o = scene.createObject(name);
    o.transform().setPosition({0, 0, z});
    o.transform().setLocalScale(scale);
    auto* r = o.addComponent<MeshRenderer>();
    r->mesh = run->rt.assets().load<Mesh>("Box");
    auto m = std::make_shared<Material>();
    m->lit = false;
    m->color = color;
    r->setSharedMaterial(Asset<Material>(m, ""));
  };
  box("Near", 0, Vec3(1), {1, 0, 0, 1});
  box("Far", -6, Vec3(8, 8, 1), {0, 0, 1, 1});
  Image image = frame();
  Color centre = image.pixel(image.width / 2, image.height / 2);
  EXPECT_GT(centre.r, 0.8f);
  EXPECT_LT(centre.b, 0.2f);
  Color aside = image.pixel(image.width / 2 + image.height / 3, image.height / 2);
  EXPECT_GT(aside.b, 0.8f) << "the far wall shows around the near box";
}

}  // namespace
}  // namespace tf::test
