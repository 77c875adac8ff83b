#pragma once
// A small world for physics tests: a runtime with physics installed, an empty scene,
// helpers for the usual bodies, and a clock in fixed steps of 0.02 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include <glm/gtx/string_cast.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Install.h"
#include "platform/physics/RigidBody.h"

namespace tf::test {

constexpr float kStep = 0.02f;  // s, one fixed step per frame of this length

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : rt(7) {
    rt.log().setEcho(false);
    installPhysics(rt);
    scene = &rt.newScene("Physics");
  }

  Object& object(const std::string& name, const Vec3& position, Object* parent = nullptr) {
    Object& o = scene->createObject(name, parent ? &parent->transform() : nullptr);
    o.transform().setPosition(position);
    return o;
  }
  // A dynamic box of edge `size` (m) and `mass` (kg).
  RigidBody& box(const std::string& name, const Vec3& position, float size = 1, float mass = 1) {
    Object& o = object(name, position);
    o.addComponent<BoxCollider>()->setSize(Vec3(size));
    RigidBody* rb = o.addComponent<RigidBody>();
    rb->setMass(mass);
    return *rb;
  }
  // A floating body: no gravity, no drag, no collider.
  RigidBody& floating(const std::string& name, const Vec3& position, float mass = 1) {
    RigidBody* rb = object(name, position).addComponent<RigidBody>();
    rb->setMass(mass);
    rb->setUseGravity(false);
    rb->setAngularDrag(0);
    return *rb;
  }
  // Static ground whose top face is at y = top.
  Object& ground(float top = 0, const std::string& name = "Ground") {
    Object& o = object(name, Vec3(0, top - 0.5f, 0));
    o.setTag("Ground");
    o.addComponent<BoxCollider>()->setSize(Vec3(200, 1, 200));
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
  void simulate(float seconds) { steps(static_cast<int>(seconds / kStep + 0.5f)); }

  Runtime rt;
  Scene* scene = nullptr;
};

// Remembers the trigger callbacks its object receives, with the fixed step they came in.
class TriggerLog : public Component {
 public:
  struct Entry {
    std::string phase;
    std::string other;  // the other collider's object name
    uint64_t frame;
  };
  void onTriggerEnter(Collider& other) override { add("enter", other); }
  void onTriggerStay(Collider& other) override { add("stay", other); }
  void onTriggerExit(Collider& other) override { add("exit", other); }
  int count(const std::string& phase, const std::string& other = "") const {
    int n = 0;
    for (auto& e : entries)
      if (e.phase == phase && (other.empty() || e.other == other)) ++n;
    return n;
  }
  std::vector<Entry> entries;

 private:
  void add(const char* phase, Collider& other) { entries.push_back({phase, other.object().name(), time().frameCount}); }
};

}  // namespace tf::test
