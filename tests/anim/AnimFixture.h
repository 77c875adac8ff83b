/*
 * Gives animation tests a quiet runtime with the real content folder, the animation system and one
 * empty scene. Tests build objects with make, attach a controller with animate, then step time in
 * fixed frames and read the resulting pose or the log.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimFiles.h"
#include "platform/anim/Install.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {

// Has what a clip needs of the renderer's camera: a reflected fieldOfView. It is
// registered under the camera's class name, as content names it.
class StandInCamera : public Component {
 public:
  float fieldOfView = 60;  // degrees
  static void describe(ClassBuilder<StandInCamera>& c) { c.field("fieldOfView", &StandInCamera::fieldOfView); }
};

struct AnimFixture : ::testing::Test {
  static constexpr float kFrame = 1.f / 60.f;
  Runtime rt{3};
  Scene* scene = nullptr;

  void SetUp() override {
    rt.log().setEcho(false);
    rt.provide(std::make_unique<ContentConfig>(ContentConfig{TF_CONTENT_DIR, {}}));
    installAnim(rt);
    rt.types().add<StandInCamera>("Camera");
    scene = &rt.newScene("Anim");
  }
  Object& make(const std::string& name, Object* parent = nullptr) {
    return scene->createObject(name, parent ? &parent->transform() : nullptr);
  }
  // The controller's curves find their targets by child name, so create the children before
  // stepping frames.
  Animator& animate(Object& o, const std::string& controllerPath) {
    Animator* a = o.addComponent<Animator>();
    a->setController(rt.assets().load<AnimatorController>(controllerPath));
    return *a;
  }
  void simulate(float seconds) {
    // Rounds rather than truncates, since the division may land just below a whole number: 0.25 s
    // is 15 frames, never 14.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) rt.frame(kFrame);
  }
  // Counts lines, not occurrences: a line holding the text twice adds one.
  size_t logLinesWith(const std::string& text) {
    size_t n = 0;
    for (auto& l : rt.log().lines()) n += l.find(text) != std::string::npos;
    return n;
  }
};

}  // namespace tf
