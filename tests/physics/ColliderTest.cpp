// Each collider shape rests where its size says; child colliders join their ancestor's body.
#include <functional>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

using Colliders = PhysicsTest;

// A flat strip of two triangles, 40 m square, at y = 0 (an extruded profile in miniature).
void flatMesh(MeshCollider& mesh) {
  // Both triangles wind counter-clockwise seen from above, so by the right-hand rule their normals
  // point to +Y, the side the bodies land on. Reversing an index triple would turn that face
  // downwards. A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(mesh.setMesh({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {0, 2, 1, 0, 3, 2}));
}

// Drops one body per table row from y = 3, first on a box ground and then on a mesh ground, and
// compares where each origin settles. Both grounds have their top at y = 0, so one table of
// heights serves both rounds.
TEST_F(Colliders, EachShapeRestsOnTheGroundAtItsOwnHeight) {
  struct Case {
    const char* name;
    std::function<void(Object&)> add;
    // For a shape centred on its origin this is half its vertical extent: the 0.4 m high box gives
    // 0.2. The capsule's 1.5 m includes its round ends, so it gives 0.75, not more.
    float restHeight;  // m, of the object's origin
  };
  // The hull row captures these points by reference, so they have to be declared before the table
  // and outlive its calls.
  const std::vector<Vec3> cube = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                                  {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
  const Case cases[] = {
      {"Box", [](Object& o) { o.addComponent<BoxCollider>()->setSize(Vec3(1, 0.4f, 1)); }, 0.2f},
      {"Sphere", [](Object& o) { o.addComponent<SphereCollider>()->setRadius(0.3f); }, 0.3f},
      {"Capsule", [](Object& o) { o.addComponent<CapsuleCollider>()->setDimensions(0.25f, 1.5f, 1); }, 0.75f},
      {"Cylinder", [](Object& o) { o.addComponent<CylinderCollider>()->setDimensions(0.5f, 0.6f, 1); }, 0.3f},
      {"Hull", [&](Object& o) { o.addComponent<ConvexHullCollider>()->setPoints(cube); }, 0.51f},
      {"Centred", [](Object& o) {
         // Shows that the centre offset counts. The default 1 m box is centred 1 m below the
         // origin, so its bottom lies at -1.5 and the origin comes to rest at 1.5.
         auto* b = o.addComponent<BoxCollider>();
         b->setCenter(Vec3(0, -1, 0));
       }, 1.5f},
  };
  for (bool meshGround : {false, true}) {
    // A runtime of its own for each kind of ground keeps the bodies of one round out of the other.
    Runtime local(3);
    local.log().setEcho(false);
    installPhysics(local);
    Scene& s = local.newScene();
    Object& g = s.createObject("Ground");
    if (meshGround) {
      flatMesh(*g.addComponent<MeshCollider>());
    } else {
      // A slab 1 m thick centred at -0.5 has its top face at y = 0, level with the mesh.
      g.transform().setPosition(Vec3(0, -0.5f, 0));
      g.addComponent<BoxCollider>()->setSize(Vec3(40, 1, 40));
    }
    std::vector<Object*> bodies;
    float x = -15;
    for (const Case& c : cases) {
      Object& o = s.createObject(c.name);
      // x is raised before it is used, so the six bodies stand at -11, -7, -3, 1, 5 and 9: 4 m
      // apart, too far to touch each other, and well inside the ground's edges at ±20.
      o.transform().setPosition(Vec3(x += 4, 3, 0));
      c.add(o);
      o.addComponent<RigidBody>();
      bodies.push_back(&o);
    }
    for (int i = 0; i < 150; ++i) local.frame(kStep);
    // Bodies were pushed in table order, so index i names the same row in both lists.
    for (size_t i = 0; i < bodies.size(); ++i)
      EXPECT_NEAR(bodies[i]->transform().position().y, cases[i].restHeight, 0.03f)
          << cases[i].name << (meshGround ? " on the mesh" : " on the box");
  }
}

// The collider keeps its default 1 m size. Scaled by 3 along Y it stands 3 m tall, so the origin
// must rest at 1.5, where an unscaled box would give 0.5.
TEST_F(Colliders, ScaleOfTheObjectScalesItsCollider) {
  ground();
  Object& o = object("Tall", Vec3(0, 3, 0));
  o.transform().setLocalScale(Vec3(1, 3, 1));
  o.addComponent<BoxCollider>();
  o.addComponent<RigidBody>();
  simulate(2);
  EXPECT_NEAR(o.transform().position().y, 1.5f, 0.03f);
}

// Covers the three ways a collider finds its body: from its parent, from further up past a parent
// without a body, and from its own object, which wins over any ancestor.
TEST_F(Colliders, ChildCollidersJoinTheNearestAncestorBody) {
  ground();
  Object& frame = object("Frame", Vec3(0, 3, 0));
  RigidBody* rb = frame.addComponent<RigidBody>();
  // The position is in world space even with a parent given, so y = 2 under a frame at y = 3 means
  // a local offset of -1.
  Object& lower = object("Lower", Vec3(0, 2, 0), &frame);  // 1 m below the frame
  auto* lowerBox = lower.addComponent<BoxCollider>();
  Object& deep = object("Deep", Vec3(2, 2, 0), &lower);
  auto* deepBox = deep.addComponent<BoxCollider>();
  // Wheel is a child of Frame but has a body of its own, so its sphere must not become part of the
  // frame's shape.
  Object& wheel = object("Wheel", Vec3(-2, 2, 0), &frame);
  RigidBody* wheelBody = wheel.addComponent<RigidBody>();
  auto* wheelBall = wheel.addComponent<SphereCollider>();
  simulate(2);
  EXPECT_EQ(lowerBox->attachedRigidbody(), rb);
  EXPECT_EQ(deepBox->attachedRigidbody(), rb);
  EXPECT_EQ(wheelBall->attachedRigidbody(), wheelBody);
  // The frame rests on its child boxes: origin 1 m above their centres.
  EXPECT_NEAR(frame.transform().position().y, 1.5f, 0.03f);
  // Lower has no body and follows its parent: 1.5 - 1 = 0.5, half the height of its box.
  EXPECT_NEAR(lower.transform().position().y, 0.5f, 0.03f);
}

TEST_F(Colliders, ColliderAddedUnderAFlyingBodyJoinsItAtTheNextStep) {
  ground();
  RigidBody& body = floating("Body", Vec3(0, 0.2f, 0));
  // These steps put the body into the running simulation first, so the collider below arrives late
  // instead of being there at the start.
  steps(2);
  Object& part = object("Part", Vec3(0, 0.2f, 0), &body.object());
  // With its centre at 0.2 and a radius of 0.5, the sphere starts 0.3 m deep in the ground.
  part.addComponent<SphereCollider>()->setRadius(0.5f);
  // Gravity holds the body down once it has been pushed out, so it settles at one radius above the
  // ground and doesn't drift upwards.
  body.setUseGravity(true);
  simulate(1);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f);  // pushed out of the ground by its new sphere
}

TEST_F(Colliders, DisabledColliderStopsColliding) {
  ground();
  RigidBody& body = box("Crate", Vec3(0, 0.5f, 0));
  simulate(0.5f);
  // The crate has already settled, so switching the collider off must also set a resting body
  // moving again. Half a second of free fall at about 9.8 m/s² is some 1.2 m, taking it from 0.5
  // to below -0.5.
  body.object().getComponent<BoxCollider>()->setEnabled(false);
  simulate(0.5f);
  EXPECT_LT(body.transform().position().y, -0.5f);
}

TEST_F(Colliders, BrokenMeshIsRefusedWithAReason) {
  MeshCollider* mesh = object("Track", Vec3(0, 0, 0)).addComponent<MeshCollider>();
  std::string error;
  // Two vertices allow only the indices 0 and 1, so the message has to name 2.
  EXPECT_FALSE(mesh->setMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}, &error));
  EXPECT_NE(error.find("index 2"), std::string::npos) << error;
  // Here every index is valid and only the count is wrong, which singles out the second check.
  EXPECT_FALSE(mesh->setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}, &error));
  EXPECT_NE(error.find("multiple of 3"), std::string::npos) << error;
  EXPECT_TRUE(mesh->vertices().empty());  // the previous (empty) mesh is kept
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

// Creates a falling crate from inside update, the way a template is instantiated in play.
class Spawner : public Component {
 public:
  // Doubles as the guard that makes update create one crate, however many frames run.
  Object* made = nullptr;
  void update() override {
    if (made) return;
    // The object gets its position, collider and body inside one batch, so it is complete when the
    // batch closes.
    scene().beginBatch();
    made = &scene().createObject("Spawned");
    made->transform().setPosition(Vec3(0, 2, 0));
    made->addComponent<BoxCollider>();
    made->addComponent<RigidBody>();
    scene().endBatch();
  }
};

TEST_F(Colliders, ObjectsCreatedDuringAFrameJoinTheNextStep) {
  ground();
  auto* spawner = object("Spawner", Vec3(0, 0, 0)).addComponent<Spawner>();
  steps(1);
  ASSERT_NE(spawner->made, nullptr);
  // Exact comparison is intended: the crate must not have been moved at all in the frame that
  // created it.
  EXPECT_EQ(spawner->made->transform().position().y, 2.f);
  steps(1);
  EXPECT_LT(spawner->made->transform().position().y, 2.f) << "falls from the next step on";
  simulate(2);
  EXPECT_NEAR(spawner->made->transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

// The deck has a collider but no body, so its motion comes from transforms alone: first through
// its parent, then directly. No ground is created, so nothing else can hold the crate.
TEST_F(Colliders, StaticColliderMovedByCodeOrWithItsParentFollows) {
  Object& lift = object("Lift", Vec3(0, 0, 0));
  Object& deck = object("Deck", Vec3(0, -0.5f, 0), &lift);
  deck.addComponent<BoxCollider>()->setSize(Vec3(4, 1, 4));
  RigidBody& crate = box("Crate", Vec3(0, 0.5f, 0));
  simulate(0.5f);
  // The later heights mean something only if the crate really rests on the deck, hence ASSERT.
  ASSERT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  for (int i = 0; i < 50; ++i) {
    // Small steps of 0.02 m let the deck lift the crate gradually; 50 of them add up to the 1 m
    // between 0.5 and 1.5.
    lift.transform().translate(Vec3(0, 0.02f, 0));  // the parent rises 1 m
    steps(1);
  }
  simulate(0.5f);
  EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.05f) << "carried up by the deck";
  // With the lift at y = 1 this puts the deck's centre at -9, far below where the crate can fall
  // in one second.
  deck.transform().setLocalPosition(Vec3(0, -10, 0));  // the deck itself drops away
  simulate(1);
  EXPECT_LT(crate.transform().position().y, 0.f);
}

}  // namespace
}  // namespace tf::test
