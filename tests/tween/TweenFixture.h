#pragma once
#include <gtest/gtest.h>

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Install.h"
#include "platform/tween/Tweens.h"

namespace tf {

// Stands in for a camera: a reflected float field, as the renderer's Camera has.
class Lens : public Component {
 public:
  float fieldOfView = 60;
  int zoomSteps = 0;
  static void describe(ClassBuilder<Lens>& c) {
    c.field("fieldOfView", &Lens::fieldOfView).field("zoomSteps", &Lens::zoomSteps);
  }
};

struct TweenFixture : ::testing::Test {
  static constexpr float kFrame = 1.f / 60.f;
  Runtime rt{7};
  Scene* scene = nullptr;

  void SetUp() override {
    rt.log().setEcho(false);
    installTween(rt);
    rt.types().add<Lens>("Lens");
    scene = &rt.newScene("Tweens");
  }
  Tweens& tweens() { return Tweens::of(rt); }
  Object& make(const std::string& name) { return scene->createObject(name); }
  // Runs whole frames covering `seconds` of unscaled time.
  void simulate(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) rt.frame(kFrame);
  }
};

}  // namespace tf
