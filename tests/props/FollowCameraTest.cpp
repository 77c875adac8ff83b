/*
 * Checks how a camera follows a bike: where it settles, how it behaves after a crash, how its zoom
 * operations change distance and field of view, and how a view volume overrides them. The fixture
 * links a target, a SmoothFollow and a Camera; the tests then change fields or call operations and
 * let the world run, because some effects are immediate and others take time. The crashed flag is
 * static and outlives a test, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/render/Camera.h"
#include "props/CameraViewChanges.h"
#include "props/SmoothFollow.h"
#include "tests/props/PropsWorld.h"

namespace tf::test {
namespace {

struct FollowCameraTest : ::testing::Test {
  PropsWorld w;
  Object* target = nullptr;
  SmoothFollow* follow = nullptr;
  Camera* camera = nullptr;
  void SetUp() override {
    Object& bike = w.scene->createObject("Bike");
    target = &w.scene->createObject("Bodyinner", &bike.transform());
    target->transform().setPosition({0, 1, 0});
    // With the body these make six children under the bike, so that index 5, which the crash test
    // looks up, exists.
    for (int i = 0; i < 5; ++i) w.scene->createObject("Part" + std::to_string(i), &bike.transform());
    Object& cam = w.scene->createObject("Main Camera");
    camera = cam.addComponent<Camera>();
    follow = cam.addComponent<SmoothFollow>();
    follow->target = target;
    follow->childCamera = camera;
  }
  Vec3 camPos() const { return follow->transform().position(); }
};

TEST_F(FollowCameraTest, TrailsBehindAndAboveAndSwingsRoundWithTheTargetsHeading) {
  w.run(4);
  EXPECT_EQ(SmoothFollow::ins.get(), follow);
  // Heading 0: behind means +Z, so the bike riding towards +X crosses the screen to the right.
  EXPECT_NEAR(camPos().x, 0, 1e-3);
  // The target's own height of 1 plus the follow height of 5.
  EXPECT_NEAR(camPos().y, 1 + 5, 0.01);
  EXPECT_NEAR(camPos().z, 10, 1e-3);
  Vec3 toTarget = glm::normalize(target->transform().position() - camPos());
  EXPECT_GT(glm::dot(follow->transform().forward(), toTarget), 0.999f);

  // A quarter turn moves "behind" from +Z to +X, so the camera should end at x = 10, z = 0. It
  // gets 6 s because the turn is eased.
  target->transform().setEulerAngles({0, 90, 0});
  w.run(6);
  EXPECT_NEAR(camPos().x, 10, 0.05);
  EXPECT_NEAR(camPos().z, 0, 0.05);
}

// One frame is enough for the horizontal distance to become 20, while the height, starting from
// about 6, must still be more than 1 m short of its goal of 10.
TEST_F(FollowCameraTest, DistanceActsAtOnceWhileHeightEasesIn) {
  w.run(4);
  follow->distance = 20;
  follow->height = 9;
  w.run(1.f / 60);
  EXPECT_NEAR(glm::length(Vec2(camPos().x, camPos().z)), 20, 1e-3);
  EXPECT_LT(camPos().y, 1 + 9 - 1);  // still climbing
  w.run(5);
  EXPECT_NEAR(camPos().y, 1 + 9, 0.01);
}

TEST_F(FollowCameraTest, AfterACrashTheCameraStaysAndStaresAtTheWreck) {
  w.run(2);
  Vec3 before = camPos();
  Transform* wreck = target->transform().parent()->child(5);
  ASSERT_NE(wreck, nullptr);
  wreck->setPosition({30, 0, 0});
  // Set after the assertion on the wreck, since a failed assertion leaves the test at once and
  // would otherwise leave the flag on for later tests.
  Motorcycle_Controller::crashed = true;
  follow->distance = 3;  // waits until following resumes
  target->transform().setPosition({50, 1, 0});
  w.run(1);
  EXPECT_EQ(camPos(), before);
  EXPECT_GT(glm::dot(follow->transform().forward(), glm::normalize(Vec3(30, 0, 0) - before)), 0.999f);
  Motorcycle_Controller::crashed = false;
  // A single frame will do, as distance is not eased: the camera is at once 3 m from the target's
  // new place at x = 50.
  w.run(1.f / 60);
  EXPECT_NEAR(glm::length(Vec2(camPos().x - 50, camPos().z)), 3, 1e-3);
}

// The first kind of zoom moves in steps, so its end is a range: from 10 out to between 15 and
// 15.2. Started beyond its limit, at 16, it changes nothing. The last two go straight to 22 and
// 12.
TEST_F(FollowCameraTest, ZoomOperationsStopAtTheirLimits) {
  struct Case {
    const char* op;
    float from;
    float lo, hi;
  };
  for (Case c : {Case{"camerasssZoomOut", 10, 15, 15.2f}, Case{"camerasssZoomOut", 16, 16, 16},
                 Case{"camerasssZoomIN", 14, 10.8f, 11}, Case{"camerasssZoomIN", 10, 10, 10},
                 Case{"ChangeCameraDistanceZoomOut", 5, 22, 22}, Case{"ChangeCameraDistanceZoomIn", 5, 12, 12}}) {
    SCOPED_TRACE(testing::Message() << c.op << " from " << c.from);
    follow->distance = c.from;
    // The operations are called by name; a result of 1 shows that the name found its one receiver.
    ASSERT_EQ(sendMessage(follow->object(), c.op), 1);
    EXPECT_GE(follow->distance, c.lo - 1e-4f);
    EXPECT_LE(follow->distance, c.hi + 1e-4f);
  }
}

// The first 0.21 is added within the call and the rest later, 2.19 in all. The second call comes
// while the first is still running, and neither may cancel the other: 10 + 4.38 = 14.38. Narrowing
// then takes off 2.09, leaving 12.29.
TEST_F(FollowCameraTest, GradualWideningAddsItsStepsOverOnePointFourSecondsAndTwiceMeansBoth) {
  follow->distance = 10;
  follow->camerasssDisOut();
  EXPECT_NEAR(follow->distance, 10.21, 1e-4);
  EXPECT_FLOAT_EQ(follow->height, 3);
  w.run(0.5f);
  follow->camerasssDisOut();
  w.run(2);
  EXPECT_NEAR(follow->distance, 10 + 2 * 2.19, 1e-3);
  follow->camerasssDisIN();
  w.run(2);
  EXPECT_NEAR(follow->distance, 10 + 2 * 2.19 - 2.09, 1e-3);
  EXPECT_FLOAT_EQ(follow->height, 4);
}

// Steps still waiting when the camera is destroyed must leave the scheduler too, not stay queued
// for an object that is gone.
TEST_F(FollowCameraTest, PendingStepsEndWithTheCamera) {
  follow->camerasssDisIN();
  EXPECT_TRUE(follow->isInvoking("zooomdissss"));
  w.scene->destroy(follow->object());
  w.run(2);
  EXPECT_EQ(w.rt.scheduler().pendingInvokes(), 0u);
}

TEST_F(FollowCameraTest, FieldOfViewZoomsFinishWithinTheCallAndDoNothingWhilePaused) {
  camera->fieldOfView = 40;
  follow->camerasssZoomOutFieldOfView();  // no frame yet: smoothed frame time 0
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
  w.run(0.5f);
  follow->camerasssZoomOutFieldOfView();
  // The zoom may end a little past 60, so a range is checked and not an exact value.
  EXPECT_GE(camera->fieldOfView, 60);
  EXPECT_LT(camera->fieldOfView, 65);
  camera->fieldOfView = 70;
  follow->camerasssZoomInFieldOfView();
  EXPECT_LE(camera->fieldOfView, 55);
}

TEST_F(FollowCameraTest, AViewVolumeSetsTheViewForEachPlayerColliderThatEnters) {
  Object& volume = w.triggerVolume("View", {10, 1, 0});
  auto* view = volume.addComponent<CameraViewChanges>();
  view->MainCamera = camera;
  view->SmoothFollow = follow;
  view->FieldofView = 45;
  view->Distance = 14;
  view->Height = 2;
  view->RotationDefault = {0, 30, 0};
  follow->DeafultPosition = {0, 0.5f, 0};
  Object& rider = w.playerBox({0, 1, 0});
  w.run(0.1f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);  // not yet entered
  // Read before the first entry, as the volume's offset of 0.5 is added to the target's position
  // at each entry.
  Vec3 before = target->transform().position();
  rider.transform().setPosition({10, 1, 0});
  w.run(0.1f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
  EXPECT_FLOAT_EQ(follow->distance, 14);
  EXPECT_FLOAT_EQ(follow->height, 2);
  EXPECT_NEAR(target->transform().eulerAngles().y, 30, 1e-3);
  EXPECT_NEAR(target->transform().position().y, before.y + 0.5f, 1e-4);
  // Out and in again: the offset is added once more.
  rider.transform().setPosition({0, 1, 0});
  w.run(0.1f);
  rider.transform().setPosition({10, 1, 0});
  w.run(0.1f);
  EXPECT_NEAR(target->transform().position().y, before.y + 1.0f, 1e-4);
  // An untagged body changes nothing.
  follow->distance = 99;
  Object& stranger = w.playerBox({0, 1, 0});
  // The tag has to go while the box is still outside, before it can enter as a player.
  stranger.setTag("Untagged");
  stranger.transform().setPosition({10, 1, 0});
  w.run(0.1f);
  EXPECT_FLOAT_EQ(follow->distance, 99);
}

}  // namespace
}  // namespace tf::test
