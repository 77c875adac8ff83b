// Same scene, same inputs, two runtimes: every body ends at the same bits.
#include <cstring>

#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

// Pushes its body with seeded random forces every fixed step, like a rider's inputs.
class Shaker : public Component {
 public:
  // Takes three draws per fixed step from the runtime's seeded generator, so equal seeds give
  // equal pushes as long as nothing else draws a different number of values in between. The X
  // range leans forward, averaging +10, which drives the bike along the track. A RigidBody must be
  // on the same object.
  void fixedUpdate() override {
    auto* rb = object().getComponent<RigidBody>();
    Random& r = runtime().random();
    rb->addForce(Vec3(r.range(-20.f, 40.f), r.range(0.f, 30.f), 0));
    rb->addTorque(Vec3(0, 0, r.range(-5.f, 5.f)));
  }
};

// A bumpy track, a small jointed bike and a trigger, run for `frames` frames.
std::vector<Vec3> ride(uint64_t seed, int frames) {
  // Each call builds its own runtime, so two rides share neither world nor generator state.
  Runtime rt(seed);
  rt.log().setEcho(false);
  installPhysics(rt);
  Scene& s = rt.newScene();
  Object& track = s.createObject("Track");
  std::vector<Vec3> v;
  std::vector<int> tri;
  // Lays 41 cross-sections from x = -5 to 35, each with one vertex at z = -2 and one at z = 2.
  for (int i = 0; i <= 40; ++i) {
    float x = i - 5.f, y = 0.3f * std::sin(i * 0.7f);
    v.push_back({x, y, -2});
    v.push_back({x, y, 2});
    // Section i owns vertices 2i and 2i + 1, and joins the section before it with two triangles.
    // For i = 1 they are 0, 1, 2 and 2, 1, 3, both facing up. Section 0 has nothing to join.
    if (i > 0) tri.insert(tri.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
  }
  track.addComponent<MeshCollider>()->setMesh(v, tri);
  Object& zone = s.createObject("Zone");
  // Spans x from 5 to 7, ahead of the bike's start, so the trigger is entered by riding and not by
  // spawning in it.
  zone.transform().setPosition(Vec3(6, 1, 0));
  auto* z = zone.addComponent<BoxCollider>();
  z->setSize(Vec3(2, 2, 4));
  z->setIsTrigger(true);
  zone.addComponent<TriggerLog>();

  Object& frame = s.createObject("Frame");
  frame.transform().setPosition(Vec3(0, 1.2f, 0));
  frame.addComponent<BoxCollider>()->setSize(Vec3(1.2f, 0.3f, 0.3f));
  RigidBody* body = frame.addComponent<RigidBody>();
  body->setMass(3);
  body->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationY);
  frame.addComponent<Shaker>();
  for (float dx : {-0.6f, 0.6f}) {
    Object& w = s.createObject(dx < 0 ? "Rear" : "Front");
    w.transform().setPosition(Vec3(dx, 0.8f, 0));
    // The last argument picks the cylinder's axis, 2 being Z, which matches the hinge axis set
    // below so the wheels roll along the track.
    w.addComponent<CylinderCollider>()->setDimensions(0.3f, 0.15f, 2);
    w.addComponent<RigidBody>()->setMass(1);
    auto* h = w.addComponent<HingeJoint>();
    h->setConnectedBody(body);
    h->setAxis(Vec3(0, 0, 1));
  }
  Object& rider = s.createObject("Rider");
  rider.transform().setPosition(Vec3(0, 1.8f, 0));
  rider.addComponent<BoxCollider>()->setSize(Vec3(0.3f, 0.6f, 0.3f));
  rider.addComponent<RigidBody>();
  auto* hips = frame.addComponent<ConfigurableJoint>();
  hips->setConnectedBody(rider.getComponent<RigidBody>());
  // 1.2 + 0.6 = 1.8, the rider's starting height, so the joint begins at its rest position.
  hips->setAnchor(Vec3(0, 0.6f, 0));
  hips->setDrives({300, 30}, {300, 30}, {300, 30});

  std::vector<Vec3> out;
  for (int f = 0; f < frames; ++f) {
    // The target depends on the frame number and not on a clock, so both runs receive identical
    // input.
    hips->setTargetPosition(Vec3(0.2f * std::sin(f * 0.05f), 0, 0));
    rt.frame(1 / 60.f);
  }
  for (RigidBody* rb : s.findAll<RigidBody>()) {
    // Position and velocity of four bodies, the frame, two wheels and the rider, make the eight
    // vectors the test expects.
    out.push_back(rb->transform().position());
    out.push_back(rb->velocity());
  }
  return out;
}

TEST(PhysicsDeterminism, SameSceneAndInputsGiveBitIdenticalBodies) {
  std::vector<Vec3> first = ride(42, 300);
  std::vector<Vec3> second = ride(42, 300);
  ASSERT_EQ(first.size(), 8u);
  // Compares raw bytes, with no tolerance: a difference in the last bit of one float fails.
  ASSERT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
  std::vector<Vec3> other = ride(43, 300);
  EXPECT_NE(std::memcmp(first.data(), other.data(), first.size() * sizeof(Vec3)), 0)
      << "another seed rides differently, so the comparison can fail";
}

}  // namespace
}  // namespace tf::test
