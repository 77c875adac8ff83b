// Bodies, colliders and joints are declared in scene files through their fields.
#include "platform/core/FieldInfo.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

// Resolves "/Path" references against the scene, as the scene loader does.
class SceneRefs : public NullFieldReader {
 public:
  // Keeps a reference, so the scene must outlive the reader.
  explicit SceneRefs(Scene& s) : scene_(s) {}
  // A null is a valid way to say "no object" and gives an empty reference. A path that finds
  // nothing throws instead, so a misspelt name can't pass for an intended null.
  ObjectRef object(const Json& ref) override {
    if (ref.is_null()) return {};
    Object* o = scene_.find(ref.get<std::string>());
    if (!o) throw FieldError("no object " + ref.dump());
    return o;
  }

 private:
  Scene& scene_;
};

class ContentFields : public PhysicsTest {
 protected:
  // Creates the component by class name, reads its fields, then adds it (as a file load does).
  Component* declare(Object& o, const std::string& type, const Json& fields) {
    const ClassInfo* info = rt.types().find(type);
    EXPECT_NE(info, nullptr) << type;
    auto c = info->create();
    // References are looked up while the fields are read, so an object named by a path must
    // already be in the scene.
    SceneRefs refs(*scene);
    readRecordFields(info->fields, c.get(), fields, refs);
    // The fields are filled in before this point, so the object receives a fully configured
    // component. Ownership moves to the object and the returned pointer only observes it.
    return o.addComponent(std::move(c));
  }
};

TEST_F(ContentFields, EveryPhysicsClassIsRegisteredByItsName) {
  for (const char* name : {"RigidBody", "BoxCollider", "SphereCollider", "CapsuleCollider", "CylinderCollider",
                           "MeshCollider", "ConvexHullCollider", "HingeJoint", "ConfigurableJoint"})
    EXPECT_TRUE(rt.types().create(name)) << name;
  // The base class only has to be known by name, whereas the concrete classes above must also be
  // creatable.
  EXPECT_NE(rt.types().find("Collider"), nullptr);
}

// Builds a pendulum from declarations alone, checks that the values arrived, then strikes it to
// see that they take effect. Anchor comes first because the hinge refers to it by path.
TEST_F(ContentFields, DeclaredBodyHangsFromADeclaredHinge) {
  Object& anchor = object("Anchor", Vec3(0, 5, 0));
  declare(anchor, "RigidBody", {{"isKinematic", true}});
  Object& arm = object("Arm", Vec3(0, 4, 0));
  declare(arm, "CapsuleCollider", {{"radius", 0.1}, {"height", 1.0}, {"material", {{"friction", 0.2}}}});
  auto* rb = static_cast<RigidBody*>(declare(
      arm, "RigidBody",
      {{"mass", 4}, {"drag", 0.5}, {"constraints", {"FreezePositionZ", "FreezeRotationX", "FreezeRotationY"}}}));
  // The joint's anchor is 1 m above the arm's centre: 4 + 1 = 5, exactly where Anchor stands, so
  // the hinge starts without any strain.
  auto* hinge = static_cast<HingeJoint*>(declare(arm, "HingeJoint",
                                                 {{"connectedBody", "/Anchor"},
                                                  {"anchor", {0, 1, 0}},
                                                  {"axis", {0, 0, 1}},
                                                  {"useLimits", true},
                                                  {"limits", {{"min", -30}, {"max", 30}}}}));
  EXPECT_EQ(rb->mass(), 4);
  EXPECT_EQ(rb->drag(), 0.5f);
  EXPECT_TRUE(hasFlag(rb->constraints(), RigidbodyConstraints::FreezePositionZ));
  EXPECT_EQ(hinge->connectedBody(), anchor.getComponent<RigidBody>());
  EXPECT_EQ(arm.getComponent<CapsuleCollider>()->material().friction, 0.2f);
  // On a 4 kg body this would give 25 m/s along Z, so a constraint that was read but not applied
  // would show clearly in p.z.
  rb->addForce(Vec3(0, 0, 100), ForceMode::Impulse);  // off-plane: frozen
  // Gives roughly 5 m/s sideways, far more than a swing to 30 degrees takes, so the limits have to
  // do the stopping.
  rb->addForce(Vec3(20, 0, 0), ForceMode::Impulse);
  simulate(2);
  Vec3 p = arm.transform().position();
  EXPECT_NEAR(glm::distance(p, Vec3(0, 5, 0)), 1, 0.02f) << "still hanging from the anchor";
  EXPECT_NEAR(p.z, 0, 1e-4f);
  // Measured from straight down: 0 when the arm hangs at rest, and 30 at x = 0.5, y = 4.134. The
  // check below leaves one degree of slack.
  float angle = std::atan2(p.x, 5 - p.y) * 180 / 3.14159265f;
  EXPECT_LT(std::abs(angle), 31.f) << "within the hinge's limits";
}

// Each row holds one bad field and a part of the message that must come back, so the reader has to
// say what was wrong and not merely fail.
TEST_F(ContentFields, BadValuesAreRefusedWithTheirReason) {
  const ClassInfo* info = rt.types().find("RigidBody");
  struct Case {
    Json fields;
    const char* says;
  };
  const Case cases[] = {
      {{{"constraints", {"FreezeSideways"}}}, "unknown constraint \"FreezeSideways\""},
      {{{"constraints", 1}}, "unknown bits"},
      {{{"collisionDetectionMode", "Sometimes"}}, "unknown value \"Sometimes\""},
      {{{"mass", "heavy"}}, "expected a number"},
  };
  for (const Case& c : cases) {
    // A fresh body per row keeps one refused value from affecting the next.
    auto body = info->create();
    NullFieldReader plain;
    try {
      readRecordFields(info->fields, body.get(), c.fields, plain);
      // Reached only when the read returned without throwing, which is the failure this loop looks
      // for.
      ADD_FAILURE() << c.fields.dump() << " was accepted";
    } catch (const FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  auto body = info->create();
  // A new body has no constraints, and that must be written as an empty list, the same form in
  // which names are read.
  Json written = info->field("constraints")->write(body.get());
  EXPECT_EQ(written, Json::array());
}

// Bad values that are well-formed are reported in the log with the object's path, not thrown:
// declare catches nothing, so an exception would end the test.
TEST_F(ContentFields, BrokenDeclarationsAreLoggedWithTheirObject) {
  Object& track = object("Track", Vec3(0, 0, 0));
  // Three vertices allow indices 0 to 2, so 5 is out of range.
  declare(track, "MeshCollider", {{"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}}, {"triangles", {0, 1, 5}}});
  Object& crate = object("Crate", Vec3(0, 3, 0));
  declare(crate, "BoxCollider", Json::object());
  // The mass of 0 is reported, yet the body must still fall like any other, as the last check
  // shows.
  declare(crate, "RigidBody", {{"mass", 0}});
  steps(2);
  EXPECT_TRUE(rt.log().contains("MeshCollider on /Track: triangle index 5")) << rt.log().lines().size();
  EXPECT_TRUE(rt.log().contains("RigidBody on /Crate: mass 0"));
  EXPECT_LT(crate.transform().position().y, 3.f) << "still simulated";
}

}  // namespace
}  // namespace tf::test
