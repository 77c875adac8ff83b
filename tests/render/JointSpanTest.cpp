// A strip between two joints: wherever the joints go, the strip's ends follow them.
#include <gtest/gtest.h>

#include "platform/render/JointSpan.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

class JointSpanTest : public RenderFixture {
 protected:
  void SetUp() override { startRender(DisplayMode::Headless); }

  Object& joint(const char* name, Vec3 at, Transform* parent = nullptr) {
    Object& o = scene_->createObject(name, parent);
    o.transform().setPosition(at);
    return o;
  }
  // The strip's two ends and its width, in world space, read off its transform.
  static void ends(const Transform& strip, Vec3& a, Vec3& b, float& width) {
    a = strip.transformPoint({-0.5f, 0, 0});
    b = strip.transformPoint({0.5f, 0, 0});
    width = glm::length(strip.transformPoint({0, 0.5f, 0}) - strip.transformPoint({0, -0.5f, 0}));
  }
};

TEST_F(JointSpanTest, StripReachesFromJointToJointUnderAScaledParent) {
  struct Case {
    Vec3 start, end;
    float parentScale;
    Vec3 endScale;
    float width;  // expected, of a strip 0.4 m wide at scale 1
  };
  const Case cases[] = {
      {{0, 0, 0}, {3, 0, 0}, 1, Vec3(1), 0.4f},
      {{1, 2, 3}, {-2, 6, 3}, 1, Vec3(1), 0.4f},     // 5 m, slanting
      {{0, 10, 0}, {0, 0, 0}, 2.4f, Vec3(1), 0.96f},  // straight down, under a 2.4-scaled parent
      {{0, 0, 0}, {0, 0, -4}, 1, Vec3(0.5f), 0.3f},  // an end scaled to half narrows it to three quarters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.end.x << ", " << c.end.y << ", " << c.end.z);
    Object& parent = scene_->createObject("Parent");
    parent.transform().setLocalScale(Vec3(c.parentScale));
    Object& a = joint("A", c.start, &parent.transform());
    Object& b = joint("B", c.end, &parent.transform());
    b.transform().setLocalScale(c.endScale);
    Object& strip = scene_->createObject("Strip", &parent.transform());
    strip.transform().setLocalScale({1, 0.4f, 1});
    auto* span = strip.addComponent<JointSpan>();
    span->start = &a;
    span->end = &b;
    drawFrame();
    Vec3 from, to;
    float width = 0;
    ends(strip.transform(), from, to, width);
    EXPECT_NEAR(glm::distance(from, c.start), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(to, c.end), 0, 1e-4f);
    EXPECT_NEAR(width, c.width, 1e-4f);
    scene_->destroyImmediate(parent);
  }
}

TEST_F(JointSpanTest, StripTurnsItsFaceToTheCamera) {
  Object& cam = addCamera({0, 0, 10});
  Object& a = joint("A", {-2, 0, 0});
  Object& b = joint("B", {2, 0, 0});
  Object& strip = scene_->createObject("Strip");
  auto* span = strip.addComponent<JointSpan>();
  span->start = &a;
  span->end = &b;
  for (Vec3 eye : {Vec3(0, 0, 10), Vec3(0, 10, 0), Vec3(0, -7, -7)}) {
    cam.transform().setPosition(eye);
    drawFrame();
    const Vec3 face = glm::normalize(strip.transform().transformDirection({0, 0, 1}));
    EXPECT_NEAR(glm::dot(face, glm::normalize(eye)), 1, 1e-4f) << eye.y << ", " << eye.z;
  }
}

}  // namespace
}  // namespace tf::test
