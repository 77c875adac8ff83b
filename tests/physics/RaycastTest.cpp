// Ray casts: length, layer mask, triggers, and rays that start inside a collider.
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Physics.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

using Raycasts = PhysicsTest;

// The ray starts 5 m above the ground's top face, so 5.01 reaches it and 4.99 does not. The
// direction is 2 long on purpose: a distance of 5, not 2.5, shows that length and distance are in
// metres whatever the direction's size. The ground has no body, hence the null rigidbody.
TEST_F(Raycasts, HitsTheGroundWithinItsLengthAndMissesBeyond) {
  Object& g = ground();
  struct Case {
    float length;
    bool hits;
  };
  for (Case c : {Case{10, true}, Case{5.01f, true}, Case{4.99f, false}, Case{0, false}}) {
    RaycastHit hit;
    bool got = Physics::raycast(*scene, Vec3(1, 5, 2), Vec3(0, -2, 0), c.length, hit);
    EXPECT_EQ(got, c.hits) << "length " << c.length;
    if (!got) continue;
    EXPECT_NEAR(hit.distance, 5, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    EXPECT_EQ(&hit.collider->object(), &g);
    EXPECT_EQ(hit.rigidbody(), nullptr);
  }
}

// From top to bottom the ray meets the ragdoll (top at y = 4, distance 1), the trigger zone and
// the ground (distance 5). Mask 1 << 0 must pass through the first by layer and the second as a
// trigger; layer 5 holds nothing.
TEST_F(Raycasts, IgnoresTriggersAndMaskedLayers) {
  ground();
  Object& zone = object("Zone", Vec3(0, 2, 0));
  auto* t = zone.addComponent<BoxCollider>();
  t->setIsTrigger(true);
  Object& ragdoll = object("Ragdoll", Vec3(0, 3.5f, 0));
  ragdoll.setLayer(2);
  ragdoll.addComponent<BoxCollider>();
  struct Case {
    uint32_t mask;
    const char* expected;
    float distance;
  };
  for (Case c : {Case{Physics::kDefaultRaycastLayers, "Ragdoll", 1}, Case{1u << 0, "Ground", 5},
                 Case{1u << 2, "Ragdoll", 1}, Case{1u << 5, nullptr, 0}}) {
    RaycastHit hit;
    bool got = Physics::raycast(*scene, Vec3(0, 5, 0), Vec3(0, -1, 0), 20, c.mask, hit);
    ASSERT_EQ(got, c.expected != nullptr) << "mask " << c.mask;
    if (!got) continue;
    EXPECT_EQ(hit.collider->object().name(), c.expected) << "mask " << c.mask;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << "mask " << c.mask;
  }
}

// The first ray starts at the wheel's centre, 0.35 m up, and must skip the collider it starts in.
// The second comes from above, outside the wheel, and does hit it, so the wheel is known to be
// there for rays.
TEST_F(Raycasts, RayFromInsideAWheelFindsTheGroundBelowIt) {
  ground();
  Object& frame = object("Frame", Vec3(0, 1, 0));
  frame.addComponent<BoxCollider>()->setSize(Vec3(1, 0.2f, 0.2f));
  RigidBody* body = frame.addComponent<RigidBody>();
  Object& wheel = object("Wheel", Vec3(0.6f, 0.35f, 0), &frame);
  wheel.addComponent<CylinderCollider>()->setDimensions(0.3f, 0.1f, 2);
  steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(*scene, wheel.transform().position(), -frame.transform().up(), 0.5f, hit));
  EXPECT_EQ(hit.collider->object().name(), "Ground");
  RaycastHit down;
  ASSERT_TRUE(Physics::raycast(*scene, Vec3(0.6f, 3, 0), Vec3(0, -1, 0), 5, down));
  EXPECT_EQ(down.collider->object().name(), "Wheel");
  EXPECT_EQ(down.rigidbody(), body) << "a child collider reports its body";
}

// The ray starts where the crate began. After 2 s the 1 m box rests on the ground with its top at
// y = 1, and that is where the hit must be.
TEST_F(Raycasts, SeesBodiesWhereTheyAreAfterTheStep) {
  ground();
  RigidBody& crate = box("Crate", Vec3(0, 5, 0));
  crate.setVelocity(Vec3(0, 0, 0));
  simulate(2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(*scene, Vec3(0, 5, 0), Vec3(0, -1, 0), 10, hit));
  EXPECT_EQ(hit.collider->object().name(), "Crate");
  EXPECT_NEAR(hit.point.y, 1, 0.03f);
}

// The first cast comes before any collider exists. The second has ground below it, so only the
// zero direction can make it miss.
TEST_F(Raycasts, SceneWithoutPhysicsHitsNothing) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::raycast(*scene, Vec3(0, 5, 0), Vec3(0, -1, 0), 10, hit));
  ground();
  EXPECT_FALSE(Physics::raycast(*scene, Vec3(0, 5, 0), Vec3(0, 0, 0), 10, hit)) << "no direction, no ray";
}

}  // namespace
}  // namespace tf::test
