// Every kind of tween lands exactly on its target and completes exactly once.
#include <functional>

#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "tests/tween/TweenFixture.h"

namespace tf {
namespace {

// One row of the table: start launches a one-second tween and returns its handle, so that the loop
// can chain an ease and a callback onto it, and atTarget reads the result back from the object.
struct Kind {
  const char* name;
  std::function<Tween(Tweens&, Object&)> start;
  std::function<bool(Object&)> atTarget;
};

bool same(const Vec3& a, const Vec3& b) { return a == b; }
// A quaternion and its negation are the same rotation, so the dot product counts by its size; for
// unit quaternions it nears 1 as the rotations meet.
bool sameRotation(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

TEST_F(TweenFixture, EveryKindEndsExactlyOnItsTargetAndCompletesOnce) {
  const Vec3 goal(3.5f, -2.25f, 7.f);
  const Kind kinds[] = {
      {"move", [&](Tweens& t, Object& o) { return t.move(o, goal, 1.f); },
       [&](Object& o) { return glm::distance(o.transform().position(), goal) < 1e-5f; }},
      {"moveLocal", [&](Tweens& t, Object& o) { return t.moveLocal(o, goal, 1.f); },
       [&](Object& o) { return same(o.transform().localPosition(), goal); }},
      {"moveLocalX", [&](Tweens& t, Object& o) { return t.moveLocalX(o, 9.f, 1.f); },
       [&](Object& o) { return same(o.transform().localPosition(), Vec3(9.f, 1.f, 2.f)); }},
      {"rotate", [&](Tweens& t, Object& o) { return t.rotate(o, Vec3(10, 200, 30), 1.f); },
       [&](Object& o) { return sameRotation(o.transform().rotation(), quatFromEuler(Vec3(10, 200, 30))); }},
      {"rotateLocal", [&](Tweens& t, Object& o) { return t.rotateLocal(o, Vec3(0, 90, 45), 1.f); },
       [&](Object& o) { return sameRotation(o.transform().localRotation(), quatFromEuler(Vec3(0, 90, 45))); }},
      {"field", [&](Tweens& t, Object& o) { return t.field(*o.getComponent<Lens>(), "fieldOfView", 35.5f, 1.f); },
       [&](Object& o) { return o.getComponent<Lens>()->fieldOfView == 35.5f; }},
      {"value", [&](Tweens& t, Object& o) {
         // The getter and setter copy this pointer, because they run on later frames, long after
         // the start lambda has returned.
         Lens* lens = o.getComponent<Lens>();
         return t.value(*lens, "fov", [lens] { return lens->fieldOfView; },
                        [lens](float v) { lens->fieldOfView = v; }, 90.f, 1.f);
       },
       [&](Object& o) { return o.getComponent<Lens>()->fieldOfView == 90.f; }},
  };
  // Elastic and back curves overshoot on the way and the exponential one only creeps towards its
  // end, so these eases show whether the last step writes the target itself instead of a computed
  // near miss.
  for (Ease ease : {Ease::OutQuad, Ease::OutExpo, Ease::OutElastic, Ease::InOutBack}) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(kind.name) + " ease " + std::to_string(static_cast<int>(ease)));
      // The parent is shifted and turned so that world and local values differ. A world move has
      // to pass through the parent's inverse, which is why only that row allows a small distance
      // from the goal.
      Object& parent = make("Parent");
      parent.transform().setPosition(Vec3(1, 1, 1));
      parent.transform().setEulerAngles(Vec3(0, 30, 0));
      Object& o = scene->createObject("Moved", &parent.transform());
      // Non-zero y and z reveal a moveLocalX that disturbs the other axes: its row expects (9, 1,
      // 2).
      o.transform().setLocalPosition(Vec3(0, 1, 2));
      o.addComponent<Lens>();
      int completed = 0;
      kind.start(tweens(), o).setEase(ease).onComplete([&] { ++completed; });
      simulate(0.5f);
      EXPECT_FALSE(kind.atTarget(o)) << "already at the target half-way";
      EXPECT_EQ(completed, 0);
      simulate(0.5f);
      EXPECT_TRUE(kind.atTarget(o));
      EXPECT_EQ(completed, 1);
      // One more second past the end proves that the finished tween is gone and can't call back
      // again.
      simulate(1.f);
      EXPECT_EQ(completed, 1) << "completion called again";
      EXPECT_EQ(tweens().activeCount(), 0u);
    }
  }
}

TEST_F(TweenFixture, EaseShapesTheWayButNotTheEnd) {
  struct Case {
    Ease ease;
    float halfway;  // fraction of the distance covered at half the duration
  };
  // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75 and OutCubic 1 - 0.5 * 0.5 * 0.5 = 0.875, so x
  // stands at 7.5 and 8.75 of 10.
  const Case cases[] = {{Ease::Linear, 0.5f}, {Ease::OutQuad, 0.75f}, {Ease::InQuad, 0.25f},
                        {Ease::InOutQuad, 0.5f}, {Ease::OutCubic, 0.875f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    Object& o = make("Eased");
    tweens().moveLocalX(o, 10.f, 1.f).setEase(c.ease);
    simulate(0.5f);
    EXPECT_NEAR(o.transform().localPosition().x, 10.f * c.halfway, 1e-3f);
    simulate(0.5f);
    EXPECT_EQ(o.transform().localPosition().x, 10.f);
  }
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
  Object& plain = make("Plain");
  Object& outQuad = make("OutQuad");
  tweens().moveLocalX(plain, 4.f, 2.f);
  tweens().moveLocalX(outQuad, 4.f, 2.f).setEase(Ease::OutQuad);
  // Both objects advance on the same frames, so their positions can be compared for exact
  // equality.
  for (int i = 0; i < 5; ++i) {
    simulate(0.3f);
    EXPECT_EQ(plain.transform().localPosition().x, outQuad.transform().localPosition().x);
  }
  // Equality alone would also hold if both were linear. At 1.5 s OutQuad has covered 1 - 0.25 *
  // 0.25 = 0.9375 of the way, so x is 3.75, above the linear 3.
  EXPECT_GT(plain.transform().localPosition().x, 4.f * 0.75f) << "0.75 of the way by 1.5 s of 2 s is linear at best";
}

TEST_F(TweenFixture, EaseNamesReadFromContent) {
  // Starts at a value other than the expected one, so the check shows that the read wrote it.
  Ease e = Ease::Linear;
  NullFieldReader none;
  FieldCodec<Ease>::read(Json("OutBounce"), e, none);
  EXPECT_EQ(e, Ease::OutBounce);
  EXPECT_THROW(FieldCodec<Ease>::read(Json("OutWobble"), e, none), FieldError);
}

}  // namespace
}  // namespace tf
