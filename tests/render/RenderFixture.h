/*
 * Gives render tests a runtime with a renderer and a scene, plus helpers that fill the scene and
 * reduce the drawn image to numbers. A test calls startRender first, because the other helpers
 * work through root_, rt_, renderer_ and scene_, which it sets. Objects are then added, and
 * drawFrame steps the runtime and returns the last image. renderer_ and scene_ are plain pointers
 * obtained from rt_, so they are for use only while it lives.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/content/ContentFiles.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Install.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace tf::test {

// Mean colour of a square of pixels around (x, y).
inline Color around(const Image& image, int x, int y, int half = 2) {
  Color sum{0, 0, 0, 0};
  int n = 0;
  // Both ends are included, so the default half of 2 averages 5 x 5 = 25 pixels. Nothing is
  // clipped here: (x, y) should lie at least half pixels inside the image.
  for (int j = y - half; j <= y + half; ++j)
    for (int i = x - half; i <= x + half; ++i, ++n) {
      Color c = image.pixel(i, j);
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
    }
  return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

inline float brightness(const Color& c) { return c.r + c.g + c.b; }

// A runtime with the render module and a content folder of its own under /tmp.
class RenderFixture : public ::testing::Test {
 protected:
  void startRender(DisplayMode mode, int width = 160, int height = 120, int quality = 2) {
    // Process id and test name keep tests running side by side out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("tf-render-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    rt_ = std::make_unique<Runtime>(7);
    rt_->log().setEcho(false);
    rt_->provide(std::make_unique<ContentConfig>(ContentConfig{root_.string(), {}}));
    DisplayOptions options;
    options.mode = mode;
    options.width = width;
    options.height = height;
    options.quality = quality;
    installRender(*rt_, options);
    renderer_ = rt_->service<Renderer>();
    scene_ = &rt_->newScene("Test");
  }
  void TearDown() override {
    scene_ = nullptr;
    rt_.reset();
    // root_ is still empty when a test ends before startRender, as a skipped one does.
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }

  void writeFile(const std::string& relative, const std::string& bytes) {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  Object& addCamera(Vec3 position, Vec3 lookAtPoint = Vec3(0)) {
    Object& o = scene_->createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(position);
    o.transform().lookAt(lookAtPoint);
    o.addComponent<Camera>();
    return o;
  }
  // By default high in the sky behind the camera, shining down and towards -Z.
  Light& addSun(Vec3 eulerDegrees = Vec3(-40, 20, 0)) {
    Object& o = scene_->createObject("Sun");
    o.transform().setRotation(quatFromEuler(eulerDegrees));
    return *o.addComponent<Light>();
  }
  // A primitive with a material of the given colour.
  MeshRenderer& addShape(const std::string& primitive, Vec3 position, Color color, Vec3 scale = Vec3(1)) {
    Object& o = scene_->createObject(primitive);
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    auto* r = o.addComponent<MeshRenderer>();
    r->mesh = rt_->assets().load<Mesh>(primitive);
    // A new material per shape, so recolouring one leaves the others alone.
    auto material = std::make_shared<Material>();
    material->color = color;
    r->setSharedMaterial(Asset<Material>(material, ""));
    return *r;
  }
  Image drawFrame(int frames = 1) {
    // A fixed step: five frames are 5/60 s of runtime however long drawing takes.
    for (int i = 0; i < frames; ++i) rt_->frame(1.f / 60.f);
    return renderer_->lastFrame();
  }

  std::filesystem::path root_;
  std::unique_ptr<Runtime> rt_;
  Renderer* renderer_ = nullptr;
  Scene* scene_ = nullptr;
};

}  // namespace tf::test
