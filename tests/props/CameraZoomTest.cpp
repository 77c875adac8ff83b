// The level camera's animator and the view volumes share the field of view: a view's
// zoom stays, and the brake view plays over it and gives it back.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "props/CameraViewChanges.h"
#include "props/CameraZoom.h"
#include "tests/props/PropsWorld.h"

namespace tf::test {
namespace {

struct LevelCamera : PropsWorld {
  Camera* camera = nullptr;
  Animator* animator = nullptr;
  LevelCamera() {
    Object& o = scene->createObject("Main Camera");
    camera = o.addComponent<Camera>();
    camera->fieldOfView = 60;
    animator = o.addComponent<Animator>();
    animator->controller = rt.assets().load<AnimatorController>("animators/BrakeView.json");
    o.addComponent<CameraZoom>();
    run(0.1f);
  }
};

TEST(CameraZoom, AViewVolumesFieldOfViewStaysUnderTheCameraAnimator) {
  LevelCamera level;
  level.camera->fieldOfView = 66;  // what a view volume's CheckView does
  level.run(1);
  EXPECT_FLOAT_EQ(level.camera->fieldOfView, 66);
}

TEST(CameraZoom, TheBrakeViewWidensTheViewForAMomentAndCanPlayAgain) {
  LevelCamera level;
  level.camera->fieldOfView = 55;
  level.run(0.1f);
  for (int brake = 0; brake < 2; ++brake) {
    SCOPED_TRACE(brake);
    level.animator->setBool("speedIncrease", true);  // what the bike's brake does
    level.run(0.6f);
    EXPECT_NEAR(level.camera->fieldOfView, 65, 0.5f) << "the brake view is not showing";
    level.run(1);
    EXPECT_FLOAT_EQ(level.camera->fieldOfView, 55) << "the view did not come back";
    EXPECT_FALSE(level.animator->getBool("speedIncrease")) << "the next brake could not show it again";
  }
}

}  // namespace
}  // namespace tf::test
