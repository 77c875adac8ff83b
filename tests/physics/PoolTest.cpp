// The sizes of Bullet's pools come from the settings, and pairs beyond them still collide.
#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsPools.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

// Settings are read first, then a scene is made, then a collider: the world comes into being with
// that first collider and takes its pool sizes at that moment. A key left out keeps its default,
// so naming only 8 manifolds still gives 256 algorithms.
TEST(PhysicsPools, TheWorldIsMadeWithThePoolsTheSettingsName) {
  struct Case {
    const char* settings;
    int manifolds, algorithms;
  } cases[] = {
      {R"({})", 256, 256},
      {R"({"physicsPools": {}})", 256, 256},
      {R"({"physicsPools": {"contactManifolds": 8}})", 8, 256},
      {R"({"physicsPools": {"contactManifolds": 40, "collisionAlgorithms": 3}})", 40, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    Runtime runtime(7);
    runtime.log().setEcho(false);
    installPhysics(runtime);
    // Has to run before the collider is added below, as the sizes are checked on the world that
    // collider brings about.
    readPhysicsPools(runtime, Json::parse(c.settings), "settings.json");
    Scene& s = runtime.newScene("Pools");
    EXPECT_EQ(Physics::pooled(s).contactManifolds, 0) << "no world before the first collider";
    s.createObject("Box").addComponent<BoxCollider>();
    EXPECT_EQ(Physics::pooled(s).contactManifolds, c.manifolds);
    EXPECT_EQ(Physics::pooled(s).collisionAlgorithms, c.algorithms);
  }
}

// The error must point at the offending key by its JSON path, and the runtime must keep the
// default sizes. The last case pairs a valid 8 with an unknown key: the 8 must not be kept either,
// so settings are taken whole or not at all.
TEST(PhysicsPools, ABadPoolSizeIsAContentErrorAndChangesNothing) {
  struct Case {
    const char* settings;
    const char* path;
  } cases[] = {
      {R"({"physicsPools": 8})", "/physicsPools"},
      {R"({"physicsPools": {"contactManifolds": 0}})", "/physicsPools/contactManifolds"},
      {R"({"physicsPools": {"contactManifolds": -3}})", "/physicsPools/contactManifolds"},
      {R"({"physicsPools": {"collisionAlgorithms": 1.5}})", "/physicsPools/collisionAlgorithms"},
      {R"({"physicsPools": {"collisionAlgorithms": "64"}})", "/physicsPools/collisionAlgorithms"},
      {R"({"physicsPools": {"contactManifolds": 1000000}})", "/physicsPools/contactManifolds"},
      {R"({"physicsPools": {"contactManifolds": 8, "manifolds": 8}})", "/physicsPools/manifolds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    Runtime runtime(7);
    runtime.log().setEcho(false);
    try {
      readPhysicsPools(runtime, Json::parse(c.settings), "settings.json");
      // Reached only when nothing was thrown; without it, settings that were wrongly accepted
      // would skip the path check unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.jsonPath(), c.path);
    }
    EXPECT_EQ(physicsPools(runtime).contactManifolds, PhysicsPools{}.contactManifolds);
    EXPECT_EQ(physicsPools(runtime).collisionAlgorithms, PhysicsPools{}.collisionAlgorithms);
  }
}

TEST(PhysicsPools, PairsBeyondThePoolsStillCollide) {
  Runtime runtime(7);
  runtime.log().setEcho(false);
  installPhysics(runtime);
  // Two of each against eight boxes that all end up touching the ground, so at least six pairs
  // find the pool used up.
  physicsPools(runtime) = {2, 2};
  Scene& s = runtime.newScene("Crowded");
  Object& floor = s.createObject("Ground");
  floor.transform().setPosition(Vec3(0, -0.5f, 0));
  floor.addComponent<BoxCollider>()->setSize(Vec3(200, 1, 200));
  std::vector<RigidBody*> boxes;
  for (int i = 0; i < 8; ++i) {
    Object& o = s.createObject("Box" + std::to_string(i));
    // 2 m apart, so the boxes do not touch one another and each depends on its own pair with the
    // ground.
    o.transform().setPosition(Vec3(i * 2.0f, 2, 0));
    o.addComponent<BoxCollider>();
    boxes.push_back(o.addComponent<RigidBody>());
  }
  ASSERT_EQ(Physics::pooled(s).contactManifolds, 2);
  // 150 steps of 0.02 s make 3 s, time to fall the 1.5 m from y = 2 to the resting height 0.5 and
  // settle. A box whose pair was dropped would sink through the floor.
  for (int i = 0; i < 150; ++i) runtime.frame(kStep);
  for (RigidBody* box : boxes) {
    SCOPED_TRACE(box->object().name());
    EXPECT_NEAR(box->object().transform().position().y, 0.5f, 0.05f) << "rests on the ground";
  }
}

}  // namespace
}  // namespace tf::test
