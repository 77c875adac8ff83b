// The layer table, the collision matrix changed during play, and ignored pairs.
#include "platform/physics/Physics.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

using Layers = PhysicsTest;

// Three layers exist from the start, and a new name takes the next free index.
TEST(PhysicsLayerTable, NamesMapToIndicesAndMasks) {
  PhysicsLayers layers;
  EXPECT_EQ(layers.indexOf("Default"), 0);
  EXPECT_EQ(layers.indexOf("Motorcycle"), 1);
  EXPECT_EQ(layers.indexOf("Ragdoll"), 2);
  EXPECT_FALSE(layers.indexOf("Water"));
  EXPECT_EQ(layers.declare("Water"), 3);
  EXPECT_EQ(layers.declare("Water"), 3) << "declaring twice keeps the index";
  EXPECT_EQ(layers.nameOf(3), "Water");
  // Each layer sets the bit of its index: bit 0 for Default and bit 3 for Water.
  EXPECT_EQ(layers.mask({"Default", "Water"}), 0b1001u);
  std::string unknown;
  // A name that isn't in the table is handed back through the second argument, so the caller can
  // report it.
  layers.mask({"Default", "Lava"}, &unknown);
  EXPECT_EQ(unknown, "Lava");
  // Indices 0 to 3 are taken, so this fills 4 to 31 and leaves no room for the next name.
  for (int i = 4; i < PhysicsLayers::kMaxLayers; ++i) EXPECT_TRUE(layers.declare("L" + std::to_string(i)));
  EXPECT_FALSE(layers.declare("OneTooMany")) << "only 32 layers exist";
  EXPECT_FALSE(layers.declare(""));
}

TEST(PhysicsLayerTable, MatrixIsSymmetricAndIgnoresBadIndices) {
  PhysicsLayers layers;
  EXPECT_TRUE(layers.collides(1, 2));
  // Set as (2, 1) and read as (1, 2), so one call has to cover both orders.
  layers.setCollision(2, 1, false);
  EXPECT_FALSE(layers.collides(1, 2));
  // Forbidding a pair of different layers must leave each layer colliding with itself.
  EXPECT_TRUE(layers.collides(1, 1));
  // Bad indices are ignored on writing and count as not colliding on reading. 32 is the first
  // index past the end.
  layers.setCollision(-1, 40, false);
  EXPECT_FALSE(layers.collides(-1, 0));
  EXPECT_FALSE(layers.collides(0, 32));
}

// Two bodies thrown at each other along X; true when they passed through.
class HeadOn : public Layers {
 protected:
  // The bodies close at 8 m/s from 4 m apart, without gravity to pull them off the line. Layers 1
  // and 2 collide by default, so each test has to forbid something to let them through.
  HeadOn() {
    bike = &box("Bike", Vec3(-2, 0, 0));
    rider = &box("Rider", Vec3(2, 0, 0));
    for (RigidBody* b : {bike, rider}) b->setUseGravity(false);
    bike->setVelocity(Vec3(4, 0, 0));
    rider->setVelocity(Vec3(-4, 0, 0));
    bike->object().setLayer(1);
    rider->object().setLayer(2);
  }
  // The bike starts on the left, so it can be to the right of the rider only by going through:
  // unhindered, they would be near 4 and -4 after 1.5 s.
  bool passed() const { return bike->transform().position().x > rider->transform().position().x; }
  RigidBody* bike = nullptr;
  RigidBody* rider = nullptr;
};

TEST_F(HeadOn, BodiesOnLayersThatDoNotCollidePassThrough) {
  Physics::ignoreLayerCollision(rt, Physics::nameToLayer(rt, "Motorcycle"), Physics::nameToLayer(rt, "Ragdoll"));
  simulate(1.5f);
  EXPECT_TRUE(passed());
}

TEST_F(HeadOn, SwitchingTheLayersOnDuringPlayMakesThemCollideFromTheNextStep) {
  Physics::ignoreLayerCollision(rt, 1, 2);
  // Runs some steps with the pair forbidden, so the change back happens in a live simulation,
  // before the two have met.
  steps(5);  // 1.2 m apart still
  Physics::ignoreLayerCollision(rt, 1, 2, false);
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(rt, 1, 2));
  simulate(1.5f);
  EXPECT_FALSE(passed());
}

TEST_F(HeadOn, IgnoredColliderPairPassesThroughWhileOthersStillCollide) {
  // Names two colliders, not their layers, so layers 1 and 2 still collide for everything else on
  // them.
  Physics::ignoreCollision(*bike->object().getComponent<Collider>(), *rider->object().getComponent<Collider>());
  RigidBody& wall = box("Wall", Vec3(6, 0, 0));
  wall.setIsKinematic(true);
  simulate(1.5f);
  EXPECT_TRUE(passed());
  EXPECT_LT(bike->transform().position().x, 5.1f) << "the wall still stops the bike";
}

TEST_F(HeadOn, IgnoringEndsWhenAColliderLeavesTheWorld) {
  Collider& bikeBox = *bike->object().getComponent<Collider>();
  Physics::ignoreCollision(bikeBox, *rider->object().getComponent<Collider>());
  // Disabling takes the collider out of the world and the ignored pair goes with it. Enabling it
  // again, even with no step in between, must not bring the pair back.
  bikeBox.setEnabled(false);
  bikeBox.setEnabled(true);
  simulate(1.5f);
  EXPECT_FALSE(passed());
}

TEST_F(Layers, ForbiddingAPairDropsTheContactItHasNow) {
  ground();
  RigidBody& lower = box("Lower", Vec3(0, 0.5f, 0));
  lower.setIsKinematic(true);  // a shelf
  lower.object().setLayer(1);
  RigidBody& upper = box("Upper", Vec3(0, 1.5f, 0));
  upper.object().setLayer(2);
  // Time to settle, so there is an existing contact for the change to drop.
  simulate(1);
  ASSERT_NEAR(upper.transform().position().y, 1.5f, 0.03f);
  // Only layers 1 and 2 are parted, so the upper box still meets the ground. It ends at 0.5, in
  // the same place as the shelf.
  Physics::ignoreLayerCollision(rt, 1, 2);
  simulate(1);
  EXPECT_NEAR(upper.transform().position().y, 0.5f, 0.03f) << "falls through the shelf onto the ground";
}

}  // namespace
}  // namespace tf::test
