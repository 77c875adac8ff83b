/*
 * Checks the order and range of the Euler conversions, how a child's pose and active state follow
 * its parent, and how lookAt turns an object. The object tests each build a Runtime, create
 * objects in a new scene and read world values back through their transforms. A counting
 * component, described to the runtime before use, shows the same hierarchy changes from the
 * component's side.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

namespace tf {
namespace {

// The tolerance holds per axis, not for the distance between the points. Angles are not wrapped
// either, so 359.9999 against 0 fails although the two directions nearly agree.
void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(EulerTest, AnglesApplyZThenXThenYAndReadBackInZeroTo360) {
  struct Case {
    Vec3 in, readBack;
  };
  // Values outside the range come back shifted by whole turns: -30 + 360 = 330, 450 - 360 = 90,
  // -45 + 360 = 315.
  for (Case c : {Case{{0, 0, 30}, {0, 0, 30}}, Case{{0, 0, -30}, {0, 0, 330}}, Case{{10, 20, 30}, {10, 20, 30}},
                 Case{{0, 450, 0}, {0, 90, 0}}, Case{{-45, 0, 0}, {315, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    expectNear(eulerFromQuat(quatFromEuler(c.in)), c.readBack);
  }
  // Rz first, then Rx, then Ry: the matrix is Ry * Rx * Rz.
  Quat q = quatFromEuler({30, 40, 50});
  Quat manual = glm::angleAxis(glm::radians(40.f), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(30.f), Vec3(1, 0, 0)) *
                glm::angleAxis(glm::radians(50.f), Vec3(0, 0, 1));
  // q and -q are the same rotation, so the dot product may be 1 or -1; the absolute value accepts
  // both.
  EXPECT_NEAR(std::abs(glm::dot(q, manual)), 1.f, 1e-5f);
}

TEST(EulerTest, PositiveZRotationRaisesTheFrontOfABikeRidingTowardsPlusX) {
  Vec3 nose = quatFromEuler({0, 0, 30}) * Vec3(1, 0, 0);
  // sin 30° is 0.5, so a right-handed turn lifts the nose to 0.5 and a reversed one would give
  // -0.5.
  EXPECT_GT(nose.y, 0.4f);
}

TEST(TransformTest, ChildrenFollowParentsAndKeepWorldPoseWhenReparented) {
  Runtime rt;
  Scene& s = rt.newScene();
  auto& parent = s.createObject("Parent");
  auto& child = s.createObject("Child", &parent.transform());
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  child.transform().setLocalPosition({0, 0, -1});  // one metre ahead of the parent
  // A yaw of 90° turns the local -Z offset to world -X, so the child stands at (9, 0, 0).
  expectNear(child.transform().position(), parent.transform().position() + parent.transform().forward());
  expectNear(parent.transform().forward(), {-1, 0, 0});
  Vec3 before = child.transform().position();
  child.transform().setParent(nullptr);
  expectNear(child.transform().position(), before);
  // Once detached, the child is a root and its old path must stop resolving.
  EXPECT_EQ(s.find("/Parent/Child"), nullptr);
  EXPECT_EQ(s.find("Child"), &child);
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
  Runtime rt;
  auto& cam = rt.newScene().createObject("Cam");
  cam.transform().setPosition({0, 2, 10});
  cam.transform().lookAt({0, 2, 0});
  expectNear(cam.transform().forward(), {0, 0, -1});
  cam.transform().lookAt({5, 2, 10});
  expectNear(cam.transform().forward(), {1, 0, 0});
  expectNear(cam.transform().up(), {0, 1, 0});
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

struct Counter : Component {
  int enables = 0, disables = 0;
  static void describe(ClassBuilder<Counter>&) {}
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
};

TEST(TransformTest, ReparentingUnderAHiddenObjectHidesTheWholeBranch) {
  Runtime rt;
  rt.types().add<Counter>("Counter");
  Scene& s = rt.newScene();
  auto& hidden = s.createObject("Hidden");
  hidden.setActive(false);
  auto& branch = s.createObject("Branch");
  auto& leaf = s.createObject("Leaf", &branch.transform());
  auto* counter = leaf.addComponent<Counter>();
  auto& born = s.createObject("Born", &hidden.transform());  // created under a hidden parent
  EXPECT_FALSE(born.activeInHierarchy());

  branch.transform().setParent(&hidden.transform());
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_EQ(counter->disables, 1);
  hidden.setActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  EXPECT_TRUE(born.activeInHierarchy());
  // One enable came with the component and one with the parent's return.
  EXPECT_EQ(counter->enables, 2);
  branch.setActive(false);
  hidden.setActive(false);
  hidden.setActive(true);  // the branch stays hidden by its own flag
  EXPECT_FALSE(leaf.activeInHierarchy());
  // Hiding the branch made the second disable. Toggling the parent afterwards must add none, since
  // the leaf was already inactive.
  EXPECT_EQ(counter->disables, 2);
}

}  // namespace
}  // namespace tf
