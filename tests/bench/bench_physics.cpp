// One fixed step of a bike-sized rig through the runtime, against a bare Bullet
// stepSimulation of the same rig. The rig: a bike of 5 bodies and 4 joints, a rider
// of 11 bodies with 10 joints and 5 joints to the bike, a rider trigger volume, a
// triangle-mesh track and 20 trigger volumes. Both report the same counters; the
// ratio of their times is the runtime's overhead. The runtime's figure also counts
// the heap allocations made through operator new per step (Bullet allocates through
// malloc on its own and is not counted; the goal for the runtime is none).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Install.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "tests/bench/AllocationCounter.h"

namespace tf {
namespace {

// Both rigs step by this amount. The runtime is handed it as the frame time and Bullet as both the
// time to advance and the fixed step.
constexpr float kStep = 0.02f;  // s
// Layers of the runtime rig. The bare rig has no layers and turns them into Bullet collision
// groups, so a new layer needs a mapping there too.
constexpr int kMotorcycle = 1, kRagdoll = 2;

// ---- the rig, described once ----

enum class Shape { Box, Capsule, Cylinder, Sphere };
// One body of the rig. Both builders read the same table, so a change here alters both sides of
// the comparison alike.
struct Part {
  const char* name;
  Vec3 position;  // m, world
  Shape shape;
  Vec3 size;   // box edges; capsule/cylinder: radius, height; sphere: radius
  float mass;  // kg
  int layer;
};
// One joint between two parts. The joint is built on `own`, and its place on `connected` follows
// from where the parts stand when it is made.
struct Link {
  int own, connected;  // indices into the parts
  Vec3 anchor;         // m, in the own part's space
  bool hinge;          // hinge about Z, or a configurable joint with a drive
  bool stiff = false;  // a hinge held within +-5 degrees (the fork suspension)
};

// The table is built on the first call and shared by reference afterwards. Its order is part of
// the contract: links() refers to parts by index, and both rigs constrain body 0 (Frame), drive
// body 3 (RearWheel) and hang the rider volume on body 6 (Torso). Append new parts, since an
// insertion shifts all of these.
const std::vector<Part>& parts() {
  static const std::vector<Part> p = {
      {"Frame", {0, 1.1f, 0}, Shape::Box, {1.2f, 0.3f, 0.3f}, 2, kMotorcycle},
      {"RearFork", {-0.45f, 0.75f, 0}, Shape::Box, {0.6f, 0.1f, 0.1f}, 0.5f, kMotorcycle},
      {"FrontFork", {0.5f, 0.75f, 0}, Shape::Box, {0.1f, 0.6f, 0.1f}, 0.5f, kMotorcycle},
      {"RearWheel", {-0.75f, 0.36f, 0}, Shape::Cylinder, {0.35f, 0.15f, 0}, 1, kMotorcycle},
      {"FrontWheel", {0.75f, 0.36f, 0}, Shape::Cylinder, {0.35f, 0.15f, 0}, 1, kMotorcycle},
      {"Hips", {0, 1.45f, 0}, Shape::Box, {0.3f, 0.2f, 0.3f}, 1, kRagdoll},
      {"Torso", {0.05f, 1.8f, 0}, Shape::Box, {0.3f, 0.45f, 0.3f}, 1.5f, kRagdoll},
      {"Head", {0.1f, 2.2f, 0}, Shape::Sphere, {0.12f, 0, 0}, 0.5f, kRagdoll},
      {"UpperArmL", {0.2f, 1.85f, 0.2f}, Shape::Capsule, {0.05f, 0.3f, 0}, 0.3f, kRagdoll},
      {"UpperArmR", {0.2f, 1.85f, -0.2f}, Shape::Capsule, {0.05f, 0.3f, 0}, 0.3f, kRagdoll},
      {"LowerArmL", {0.4f, 1.6f, 0.2f}, Shape::Capsule, {0.04f, 0.3f, 0}, 0.2f, kRagdoll},
      {"LowerArmR", {0.4f, 1.6f, -0.2f}, Shape::Capsule, {0.04f, 0.3f, 0}, 0.2f, kRagdoll},
      {"UpperLegL", {0.1f, 1.25f, 0.15f}, Shape::Capsule, {0.07f, 0.4f, 0}, 0.6f, kRagdoll},
      {"UpperLegR", {0.1f, 1.25f, -0.15f}, Shape::Capsule, {0.07f, 0.4f, 0}, 0.6f, kRagdoll},
      {"LowerLegL", {0.2f, 0.95f, 0.15f}, Shape::Capsule, {0.06f, 0.4f, 0}, 0.4f, kRagdoll},
      {"LowerLegR", {0.2f, 0.95f, -0.15f}, Shape::Capsule, {0.06f, 0.4f, 0}, 0.4f, kRagdoll},
  };
  return p;
}

// The anchor is in the space of the first index, so swapping the two indices moves the joint. In
// the last entry the Frame at y = 1.1 plus 0.35 gives 1.45, exactly the centre of the Hips.
const std::vector<Link>& links() {
  static const std::vector<Link> l = {
      // bike
      {1, 0, {0.2f, 0, 0}, true, true},
      {2, 0, {0, 0.2f, 0}, true, true},
      {3, 1, {0, 0, 0}, true},
      {4, 2, {0, 0, 0}, true},
      // rider
      {6, 5, {0, -0.2f, 0}, false},
      {7, 6, {0, -0.12f, 0}, true},
      {8, 6, {0, 0.12f, 0}, true},
      {9, 6, {0, 0.12f, 0}, true},
      {10, 8, {0, 0.12f, 0}, true},
      {11, 9, {0, 0.12f, 0}, true},
      {12, 5, {0, 0.15f, 0}, true},
      {13, 5, {0, 0.15f, 0}, true},
      {14, 12, {0, 0.15f, 0}, true},
      {15, 13, {0, 0.15f, 0}, true},
      // rider to bike: hands, feet, hips
      {10, 0, {0, -0.12f, 0}, true},
      {11, 0, {0, -0.12f, 0}, true},
      {14, 1, {0, -0.15f, 0}, true},
      {15, 1, {0, -0.15f, 0}, true},
      {0, 5, {0, 0.35f, 0}, false},
  };
  return l;
}

// The track: a bumpy profile in X-Y extruded 4 m along Z.
void track(std::vector<Vec3>& vertices, std::vector<int>& triangles) {
  // 201 cross-sections make 200 strips of two triangles, from x = -20 to x = 180. Both vectors are
  // appended to, and the indices count from 0, so they must come in empty.
  for (int i = 0; i <= 200; ++i) {
    float x = -20 + i * 1.0f, y = 0.08f * std::sin(i * 0.9f);
    vertices.push_back({x, y, -2});
    vertices.push_back({x, y, 2});
    // Section i owns vertices 2i (z = -2) and 2i + 1 (z = 2), and the strip joins it to the
    // section before, hence nothing at i = 0. At i = 1 this adds (0, 2, 1) and (2, 3, 1), both
    // wound the same way.
    if (i > 0) triangles.insert(triangles.end(), {2 * i - 2, 2 * i, 2 * i - 1, 2 * i, 2 * i + 1, 2 * i - 1});
  }
}

// Centres run from x = -15 (i = 0) to x = 137 (i = 19). The boxes are 2 m long, which leaves gaps
// of 6 m.
Vec3 volumeAt(int i) { return {-15.f + 8.f * static_cast<float>(i), 1, 0}; }
// Depends on the step number alone, so both rigs get the same torque at the same step. A full
// swing takes about 126 steps (2 pi / 0.05), roughly 2.5 s, and the torque changes sign halfway.
float driveTorque(int stepIndex) { return 3.f * std::sin(static_cast<float>(stepIndex) * 0.05f); }  // N*m about Z

// ---- through the runtime ----

class Drive : public Component {
 public:
  // Not owned. It must be set before the first fixed step, as fixedUpdate uses it without a check.
  RigidBody* wheel = nullptr;
  int stepIndex = 0;
  void fixedUpdate() override { wheel->addTorque(Vec3(0, 0, driveTorque(stepIndex++))); }
};

struct RuntimeRig {
  Runtime rt{1};
  RuntimeRig() {
    rt.log().setEcho(false);
    installPhysics(rt);
    Scene& s = rt.newScene("Bench");
    // With these two pairs off, bike parts pass through the rider and through each other, while
    // rider parts still meet one another. The group masks of the bare rig express the same rule.
    Physics::ignoreLayerCollision(rt, kMotorcycle, kRagdoll);
    Physics::ignoreLayerCollision(rt, kMotorcycle, kMotorcycle);
    std::vector<Vec3> v;
    std::vector<int> t;
    track(v, t);
    s.createObject("Track").addComponent<MeshCollider>()->setMesh(v, t);
    for (int i = 0; i < 20; ++i) {
      Object& o = s.createObject("Volume");
      o.transform().setPosition(volumeAt(i));
      auto* b = o.addComponent<BoxCollider>();
      b->setSize(Vec3(2, 2, 4));
      b->setIsTrigger(true);
    }
    Object& bike = s.createObject("Bike");
    std::vector<RigidBody*> bodies;
    // Bodies are collected in table order, which is what lets the link indices below address them.
    for (const Part& p : parts()) {
      Object& o = s.createObject(p.name, &bike.transform());
      // The position is in world space, so it is set through setPosition after the part has been
      // given its parent.
      o.transform().setPosition(p.position);
      o.setLayer(p.layer);
      switch (p.shape) {
        case Shape::Box: o.addComponent<BoxCollider>()->setSize(p.size); break;
        case Shape::Capsule: o.addComponent<CapsuleCollider>()->setDimensions(p.size.x, p.size.y, 1); break;
        case Shape::Cylinder: o.addComponent<CylinderCollider>()->setDimensions(p.size.x, p.size.y, 2); break;
        case Shape::Sphere: o.addComponent<SphereCollider>()->setRadius(p.size.x); break;
      }
      RigidBody* rb = o.addComponent<RigidBody>();
      rb->setMass(p.mass);
      bodies.push_back(rb);
    }
    // Keeps the Frame in the X-Y plane, free to pitch about Z. The other bodies get no such
    // constraint and are held to the plane by their joints and contacts.
    bodies[0]->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                              RigidbodyConstraints::FreezeRotationY);
    // A child of the Torso at local zero, so it travels with that body without a joint. It is the
    // 21st trigger, after the 20 along the track.
    Object& volume = s.createObject("BodyVolume", &bodies[6]->transform());
    volume.transform().setLocalPosition(Vec3(0, 0, 0));
    auto* sphere = volume.addComponent<SphereCollider>();
    sphere->setRadius(0.25f);
    sphere->setIsTrigger(true);
    for (const Link& l : links()) {
      Object& o = bodies[static_cast<size_t>(l.own)]->object();
      Joint* j;
      if (l.hinge) {
        auto* h = o.addComponent<HingeJoint>();
        // In degrees; the bare rig writes the same limit as 0.0873 rad.
        if (l.stiff) h->setLimits(true, {-5, 5});
        j = h;
      } else {
        auto* c = o.addComponent<ConfigurableJoint>();
        c->setAngularMotion(ConfigurableJointMotion::Locked, ConfigurableJointMotion::Locked,
                            ConfigurableJointMotion::Limited);
        // Two angular axes are locked, so the 30 degree limit of the third is the one in effect.
        // It matches the 0.52 rad of the bare rig.
        c->setAngularLimits({-20}, {20}, {0}, {30});
        c->setDrives({300, 30}, {300, 30}, {300, 30});
        j = c;
      }
      j->setConnectedBody(bodies[static_cast<size_t>(l.connected)]);
      j->setAnchor(l.anchor);
      j->setAxis(Vec3(0, 0, 1));
    }
    bike.addComponent<Drive>()->wheel = bodies[3];
    // 100 frames are 2 s of play. The bare rig takes 100 steps as well, so both measurements begin
    // at the same point of the torque curve.
    for (int i = 0; i < 100; ++i) rt.frame(kStep);  // settled on the track
  }
};

void BM_FixedStepThroughRuntime(benchmark::State& state) {
  RuntimeRig rig;
  // Read after the rig is built and settled, so its set-up allocations stay out of the figure.
  long before = bench::allocationCount();
  double bullet = 0, own = 0;
  for (auto _ : state) {
    rig.rt.frame(kStep);  // exactly one fixed step per frame
    // The profile describes the last step only, so it has to be read after each frame and summed.
    StepProfile p = Physics::lastStepProfile(*rig.rt.scene());
    bullet += p.simulate;
    own += p.runtimeShare();
  }
  double n = static_cast<double>(state.iterations());
  // Measured inside the same step, so the machine's load cancels out of their ratio.
  state.counters["bulletUs"] = bullet / n;
  state.counters["ownUs"] = own / n;
  // A ratio of sums, so long steps weigh more than they would in a mean of per-step ratios.
  state.counters["own/bullet"] = own / bullet;
  state.counters["allocs/step"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  Scene& s = *rig.rt.scene();
  // The final pose depends on how many iterations the library chose to run; compare it with the
  // bare rig's only at equal counts.
  state.counters["frameY"] = s.find("/Bike/Frame")->transform().position().y;
  state.counters["torsoY"] = s.find("/Bike/Torso")->transform().position().y;
  state.counters["frameX"] = s.find("/Bike/Frame")->transform().position().x;
  state.SetLabel("16 bodies, 19 joints, 21 triggers, 400-triangle track");
}
// RatioReporter prints these times as microseconds without converting them, so this case and the
// bare one must both keep this unit.
BENCHMARK(BM_FixedStepThroughRuntime)->Unit(benchmark::kMicrosecond);

// The same, in a level dressed with `range(0)` static props (coin triggers and
// blocks under group objects) that the step must keep in place.
void BM_FixedStepWithStaticProps(benchmark::State& state) {
  RuntimeRig rig;
  Scene& s = *rig.rt.scene();
  Object& coins = s.createObject("Coins");
  for (int i = 0; i < state.range(0); ++i) {
    Object& o = s.createObject("Coin", &coins.transform());
    // Rows of 300 at 0.5 m spacing, one row per metre of height. Coin 299 is at x = 134.5, y =
    // 2.5; a coin 300 would start a second row at x = -15, y = 3.5.
    o.transform().setPosition(Vec3(-15.f + 0.5f * static_cast<float>(i % 300), 2.5f + static_cast<float>(i / 300), 0));
    auto* c = o.addComponent<SphereCollider>();
    c->setRadius(0.2f);
    // Even coins are triggers and odd ones solid, so 300 props give 150 of each.
    c->setIsTrigger(i % 2 == 0);
  }
  // Takes the first frames with the new props outside the timed loop.
  for (int i = 0; i < 10; ++i) rig.rt.frame(kStep);
  for (auto _ : state) rig.rt.frame(kStep);
}
BENCHMARK(BM_FixedStepWithStaticProps)->Arg(300)->Unit(benchmark::kMicrosecond);

// ---- bare Bullet ----

struct BareRig {
  // Bullet tests a pair only if each side's group bit is in the other's mask, so the values must
  // be distinct bits. The bike's mask holds just the world bit, which rules out the rider and the
  // bike itself even though the rider's own mask is wider.
  static constexpr int kWorldGroup = 1, kBikeGroup = 64, kRiderGroup = 128;
  // Bullet multiplies the two frictions; this gives the runtime's default of 0.6.
  static constexpr btScalar kFriction = 0.7746f;
  // Members are constructed in declaration order, and the dispatcher and the world take the
  // addresses of the ones above them, so this order must stay.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Bullet keeps raw pointers to what it is given and does not free it; these vectors are the
  // owners. Holding unique_ptr keeps the addresses stable while the vectors grow.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  // The mesh interface refers to these two arrays without copying them, so they must not be
  // resized once `mesh` is built.
  std::vector<int> indices;
  std::vector<btScalar> vertices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  // Points into `objects`. step() moves it, so the constructor sets it before the first step.
  btCollisionObject* riderVolume = nullptr;
  int stepIndex = 0;
  int overlaps = 0;

  static btVector3 bt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }

  // Adds an immovable object to the world and keeps ownership in `objects`. Shapes are passed in
  // so that several objects can share one.
  btCollisionObject* fixed(btCollisionShape* shape, const Vec3& at, bool trigger) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->setFriction(kFriction);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at)));
    // Or-ed in, because a new collision object already carries the static flag. Contacts are still
    // found for a trigger, but nothing is pushed by them.
    if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.addCollisionObject(o.get(), kWorldGroup, kBikeGroup | kRiderGroup);
    objects.push_back(std::move(o));
    return objects.back().get();
  }

  BareRig() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getSolverInfo().m_numIterations = 20;
    world.getSolverInfo().m_splitImpulse = true;
    // This test works on the polyhedral features of convex shapes, which is why the boxes below
    // initialise theirs.
    world.getDispatchInfo().m_enableSatConvex = true;
    std::vector<Vec3> v;
    track(v, indices);
    for (const Vec3& p : v) vertices.insert(vertices.end(), {p.x, p.y, p.z});
    mesh = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices.size() / 3), indices.data(),
                                                        3 * static_cast<int>(sizeof(int)), static_cast<int>(v.size()),
                                                        vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
    shapes.push_back(std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true));
    fixed(shapes.back().get(), Vec3(0), false);
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 1, 2)));
    for (int i = 0; i < 20; ++i) fixed(shapes.back().get(), volumeAt(i), true);
    // The bike meets only the world; the rider meets the world and itself.
    for (const Part& p : parts()) {
      btCollisionShape* s;
      switch (p.shape) {
        case Shape::Box: {
          auto b = std::make_unique<btBoxShape>(bt(p.size * 0.5f));
          // A tenth of the shortest edge, capped at 0.04 m. The Frame's shortest edge of 0.3 gives
          // 0.03, a fork's 0.1 gives 0.01.
          b->setMargin(std::min(0.04f, 0.2f * 0.5f * std::min({p.size.x, p.size.y, p.size.z})));
          b->initializePolyhedralFeatures();
          s = b.get();
          shapes.push_back(std::move(b));
          break;
        }
        case Shape::Capsule:
          // Bullet's height leaves out the two round caps. An upper arm 0.3 m high with radius
          // 0.05 is passed as 0.2.
          shapes.push_back(std::make_unique<btCapsuleShape>(p.size.x, p.size.y - 2 * p.size.x));
          break;
        case Shape::Cylinder:
          shapes.push_back(std::make_unique<btCylinderShapeZ>(btVector3(p.size.x, p.size.x, p.size.y * 0.5f)));
          break;
        case Shape::Sphere: shapes.push_back(std::make_unique<btSphereShape>(p.size.x)); break;
      }
      // Every case has just pushed its shape, so the last one is this part's. A new case must push
      // one as well.
      s = shapes.back().get();
      btVector3 inertia;
      s->calculateLocalInertia(p.mass, inertia);
      // Without a motion state the body's own world transform is the one to set and to read back.
      auto body = std::make_unique<btRigidBody>(p.mass, nullptr, s, inertia);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(p.position)));
      // Keeps resting bodies from falling asleep, which would make later steps cheaper than the
      // ones meant to be measured.
      body->setActivationState(DISABLE_DEACTIVATION);
      body->setFriction(kFriction);
      bool bike = p.layer == kMotorcycle;
      world.addRigidBody(body.get(), bike ? kBikeGroup : kRiderGroup, bike ? kWorldGroup : kWorldGroup | kRiderGroup);
      bodies.push_back(std::move(body));
    }
    // The factors scale motion per axis: no travel along Z and rotation about Z alone, as the
    // runtime rig freezes its Frame.
    bodies[0]->setLinearFactor(btVector3(1, 1, 0));
    bodies[0]->setAngularFactor(btVector3(0, 0, 1));
    shapes.push_back(std::make_unique<btSphereShape>(0.25f));
    auto vol = std::make_unique<btCollisionObject>();
    vol->setCollisionShape(shapes.back().get());
    // Assigned rather than or-ed, which drops the default static flag: this volume is moved by
    // hand before every step.
    vol->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    vol->setActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(vol.get(), kRiderGroup, kWorldGroup | kRiderGroup);
    riderVolume = vol.get();
    objects.push_back(std::move(vol));
    for (const Link& l : links()) {
      btRigidBody& a = *bodies[static_cast<size_t>(l.own)];
      btRigidBody& b = *bodies[static_cast<size_t>(l.connected)];
      btMatrix3x3 basis(0, 0, 1, 0, 1, 0, -1, 0, 0);  // X along +Z
      btTransform frameA(basis, bt(l.anchor));
      // Expresses the same world frame in b's space, so the joint starts with no error to correct.
      // For the Frame to Hips link the anchor is at world (0, 1.45, 0), where the Hips are, and
      // frameB's origin comes out as zero.
      btTransform frameB = b.getWorldTransform().inverse() * a.getWorldTransform() * frameA;
      auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
      for (int i = 0; i < 3; ++i) c->setLimit(i, 0, 0);
      if (l.hinge) {
        // A limit whose low end is above its high end leaves the axis free, so (1, -1) makes a
        // plain hinge. The stiff one gets 5 degrees, 0.0873 rad, each way.
        if (l.stiff)
          c->setLimit(3, -0.0873f, 0.0873f);
        else
          c->setLimit(3, 1, -1);
        c->setLimit(4, 0, 0);
        c->setLimit(5, 0, 0);
      } else {
        // Undoes the linear locks set above and holds the three axes with damped springs instead,
        // the counterpart of the runtime joint's drives.
        for (int i = 0; i < 3; ++i) {
          c->setLimit(i, 1, -1);
          c->enableSpring(i, true);
          c->setStiffness(i, 300);
          c->setDamping(i, 30);
          c->setEquilibriumPoint(i, 0);
        }
        c->setLimit(3, 0, 0);
        c->setLimit(4, 0, 0);
        c->setLimit(5, -0.52f, 0.52f);
      }
      // True turns off collision between the two linked bodies. The rider's parts do meet each
      // other, and the upper legs overlap the Hips as built, so contacts would otherwise fight the
      // joint.
      world.addConstraint(c.get(), true);
      joints.push_back(std::move(c));
    }
    for (int i = 0; i < 100; ++i) step();
  }

  void step() {
    // Bullet clears the applied forces at the end of a step, so the torque is given anew before
    // each one.
    bodies[3]->applyTorque(btVector3(0, 0, driveTorque(stepIndex++)));
    // No joint ties the volume to the Torso. It takes the pose from before the step and so trails
    // the Torso by one step.
    riderVolume->setWorldTransform(bodies[6]->getWorldTransform());
    // Zero substeps makes Bullet advance once by exactly the given time, with no leftover carried
    // to the next call.
    world.stepSimulation(kStep, 0, kStep);
    // What a bare user does for trigger events: scan the manifolds touching a trigger.
    overlaps = 0;
    // Manifolds also keep points that are close but not touching, hence the distance test. The
    // result counts contact points, not pairs.
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      btPersistentManifold* mf = dispatcher.getManifoldByIndexInternal(m);
      if (!mf->getBody0()->hasContactResponse() || !mf->getBody1()->hasContactResponse())
        for (int i = 0; i < mf->getNumContacts(); ++i)
          if (mf->getContactPoint(i).getDistance() <= 0) ++overlaps;
    }
  }
};

void BM_FixedStepBareBullet(benchmark::State& state) {
  BareRig rig;
  for (auto _ : state) rig.step();
  state.counters["frameY"] = rig.bodies[0]->getWorldTransform().getOrigin().y();
  state.counters["torsoY"] = rig.bodies[6]->getWorldTransform().getOrigin().y();
  state.counters["frameX"] = rig.bodies[0]->getWorldTransform().getOrigin().x();
  state.SetLabel("the same rig built directly on Bullet");
}
BENCHMARK(BM_FixedStepBareBullet)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the runtime's step over the bare step (medians when
// repeated).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, as the default reporter does.
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
  // Called with batches of results. Medians are kept apart from single runs, whose later
  // repetitions overwrite earlier ones; means and other aggregates are skipped.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // The function name carries no argument suffix, so it matches the plain names that Finalize
      // looks up.
      const std::string& name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      if (r.run_type == Run::RT_Iteration && median_.count(name)) continue;
      (r.run_type == Run::RT_Aggregate ? median_ : last_)[name] = r.GetAdjustedRealTime();
    }
  }
  // Prints the ratio only when both cases have a time, so a filter that leaves one out also drops
  // this line.
  void Finalize() override {
    ConsoleReporter::Finalize();
    double runtime = time("BM_FixedStepThroughRuntime"), bare = time("BM_FixedStepBareBullet");
    if (runtime > 0 && bare > 0)
      std::printf("fixed step through the runtime: %.1f us, bare Bullet: %.1f us, ratio %.3f\n", runtime, bare,
                  runtime / bare);
  }

 private:
  // Prefers the median, then the last single run, and gives 0 for a case that did not run.
  double time(const std::string& name) const {
    if (auto it = median_.find(name); it != median_.end()) return it->second;
    auto it = last_.find(name);
    return it == last_.end() ? 0 : it->second;
  }
  std::map<std::string, double> median_, last_;
};

}  // namespace
}  // namespace tf

int main(int argc, char** argv) {
  // Initialize takes out the flags it knows, so whatever is left for the next check is a mistyped
  // or foreign argument.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tf::RatioReporter reporter;
  // Passing a reporter here replaces the one the library would choose, which is why this file has
  // its own main.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
