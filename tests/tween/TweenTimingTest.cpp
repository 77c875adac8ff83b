// Delays, time scale, rivals on one property, vanished targets and cancelling.
#include "tests/tween/TweenFixture.h"

namespace tf {
namespace {

TEST_F(TweenFixture, DelayHoldsStillAndTakesTheStartValueWhenItEnds) {
  Object& o = make("Late");
  int completed = 0;
  // The start value must be read when the delay runs out, not when the tween is created; otherwise
  // the outside move to 6 would be lost and half-way would be 5 instead of 8.
  tweens().moveLocalX(o, 10.f, 1.f).setEase(Ease::Linear).setDelay(0.5f).onComplete([&] { ++completed; });
  simulate(0.25f);
  EXPECT_EQ(o.transform().localPosition().x, 0.f);
  o.transform().setLocalPosition(Vec3(6, 0, 0));  // moved by someone else during the delay
  // The first 0.25 s uses up the rest of the delay and the next 0.5 s is half the tween: 6 + (10 -
  // 6) * 0.5 = 8.
  simulate(0.25f + 0.5f);
  EXPECT_NEAR(o.transform().localPosition().x, 8.f, 1e-3f) << "half-way from where it stood when the delay ended";
  simulate(0.5f);
  EXPECT_EQ(o.transform().localPosition().x, 10.f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, TimeScaleSlowsTweensByTheSameFactor) {
  struct Case {
    float scale;
    float seconds;  // unscaled seconds a 1-second tween needs
  };
  for (Case c : {Case{1.f, 1.f}, Case{0.1f, 10.f}, Case{0.5f, 2.f}}) {
    SCOPED_TRACE(c.scale);
    Object& o = make("Scaled");
    // The scale belongs to the runtime and stays set between cases, so each case sets its own
    // before it starts a tween.
    rt.time().timeScale = c.scale;
    bool done = false;
    tweens().moveLocal(o, Vec3(0, 5, 0), 1.f).onComplete([&] { done = true; });
    // Stops just short of the end, then steps just past it, so that rounding to whole frames can't
    // decide the result. At scale 1 this is 59 frames, then 2 more, around the 60 that the tween
    // needs.
    simulate(c.seconds * 0.98f);
    EXPECT_FALSE(done);
    EXPECT_LT(o.transform().localPosition().y, 5.f);
    simulate(c.seconds * 0.03f);
    EXPECT_TRUE(done);
    EXPECT_EQ(o.transform().localPosition().y, 5.f);
  }
}

TEST_F(TweenFixture, LaterTweenOnOnePropertyPrevails) {
  // The earlier one is longer, so it would pull the object back once the later one ended.
  Object& cam = make("Camera");
  int earlierDone = 0, laterDone = 0;
  // The earlier tween spans 0 to 2 s and the later one 0.5 to 1.5 s. The last second simulated
  // runs to 2.5 s, past the earlier tween's end, where a write from it would show.
  tweens().move(cam, Vec3(10, 0, 0), 2.f).onComplete([&] { ++earlierDone; });
  simulate(0.5f);
  tweens().move(cam, Vec3(0, 5, 0), 1.f).onComplete([&] { ++laterDone; });
  simulate(1.f);
  EXPECT_EQ(cam.transform().position(), Vec3(0, 5, 0));
  EXPECT_EQ(laterDone, 1);
  simulate(1.f);
  EXPECT_EQ(cam.transform().position(), Vec3(0, 5, 0)) << "the earlier tween took the camera back";
  EXPECT_EQ(earlierDone, 1) << "the earlier tween is not stopped, only overruled";
}

TEST_F(TweenFixture, RivalsStartedInOneCallEndAtTheLaterTarget) {
  // The shop and the menu both move the camera in one button press, over equal times.
  struct Rival {
    // both starts two tweens of equal length on one property, and atLater tests for the second
    // one's target. With equal ends, only the order of the calls can settle which value stays.
    const char* name;
    std::function<void(Tweens&, Object&, Lens&)> both;
    std::function<bool(Object&, Lens&)> atLater;
  };
  const Rival rivals[] = {
      {"position",
       [](Tweens& t, Object& o, Lens&) {
         // A world move and a local move count as rivals, since both write the object's position.
         // The object has no parent here, so the two spaces coincide.
         t.move(o, Vec3(1, 2, 3), 1.5f);
         t.moveLocal(o, Vec3(-4, 0, 0), 1.5f);
       },
       [](Object& o, Lens&) { return o.transform().localPosition() == Vec3(-4, 0, 0); }},
      {"rotation",
       [](Tweens& t, Object& o, Lens&) {
         t.rotate(o, Vec3(0, 90, 0), 1.5f);
         t.rotate(o, Vec3(20, 180, 0), 1.5f);
       },
       [](Object& o, Lens&) {
         // The absolute value accepts either sign of the quaternion, as both stand for the same
         // rotation.
         return std::abs(glm::dot(o.transform().rotation(), quatFromEuler(Vec3(20, 180, 0)))) > 1 - 1e-6f;
       }},
      {"field of view",
       [](Tweens& t, Object&, Lens& l) {
         t.field(l, "fieldOfView", 30.f, 1.5f);
         t.field(l, "fieldOfView", 75.f, 1.5f);
       },
       [](Object&, Lens& l) { return l.fieldOfView == 75.f; }},
  };
  for (const Rival& r : rivals) {
    SCOPED_TRACE(r.name);
    Object& o = make("Camera");
    Lens& lens = *o.addComponent<Lens>();
    r.both(tweens(), o, lens);
    simulate(2.f);
    EXPECT_TRUE(r.atLater(o, lens));
  }
}

TEST_F(TweenFixture, TweensOfDifferentPropertiesRunTogether) {
  Object& o = make("Both");
  Lens& lens = *o.addComponent<Lens>();
  tweens().moveLocal(o, Vec3(2, 0, 0), 1.f);
  tweens().rotate(o, Vec3(0, 45, 0), 1.f);
  tweens().field(lens, "fieldOfView", 40.f, 1.f);
  simulate(1.f);
  EXPECT_EQ(o.transform().localPosition(), Vec3(2, 0, 0));
  // The angle is converted back from a quaternion, so it needs a tolerance, while the position and
  // the field must match exactly.
  EXPECT_NEAR(o.transform().eulerAngles().y, 45.f, 1e-3f);
  EXPECT_EQ(lens.fieldOfView, 40.f);
}

TEST_F(TweenFixture, RotationTurnsTheShortWay) {
  struct Case {
    float fromHeading, toHeading, halfwayHeading;
  };
  // From 350 to 10 the short way is 20 degrees through 0, not 340 back. The pair 90 and 269 is 179
  // apart, just under the half turn at which both ways would be equally long, and its middle is
  // 179.5.
  for (Case c : {Case{350, 10, 0}, Case{10, 350, 0}, Case{90, 270 - 1, 180 - 0.5f}, Case{300, 60, 0}}) {
    SCOPED_TRACE(std::to_string(c.fromHeading) + " -> " + std::to_string(c.toHeading));
    Object& o = make("Turner");
    o.transform().setEulerAngles(Vec3(0, c.fromHeading, 0));
    tweens().rotate(o, Vec3(0, c.toHeading, 0), 1.f).setEase(Ease::Linear);
    simulate(0.5f);
    // Headings wrap at 360, so a plain difference between 359.99 and 0 would look like a large
    // error; the wrapped difference is compared with zero instead.
    EXPECT_NEAR(deltaAngle(o.transform().eulerAngles().y, c.halfwayHeading), 0.f, 0.05f);
    simulate(0.5f);
    EXPECT_NEAR(deltaAngle(o.transform().eulerAngles().y, c.toHeading), 0.f, 1e-3f);
  }
}

TEST_F(TweenFixture, DestroyedTargetEndsTheTweenSilently) {
  Object& doomed = make("Doomed");
  Lens& lens = *doomed.addComponent<Lens>();
  Object& survivor = make("Survivor");
  Lens& survivorLens = *survivor.addComponent<Lens>();
  int completed = 0;
  tweens().move(doomed, Vec3(5, 0, 0), 1.f).onComplete([&] { ++completed; });
  tweens().field(lens, "fieldOfView", 10.f, 1.f).onComplete([&] { ++completed; });
  // A field tween follows its component, not only the object.
  tweens().field(survivorLens, "fieldOfView", 10.f, 1.f).onComplete([&] { ++completed; });
  simulate(0.25f);
  // Two ways to lose a target: this takes the whole object with its component, while the next line
  // removes just the component and leaves its object alive.
  scene->destroy(doomed);
  scene->destroy(survivorLens);
  simulate(2.f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens().activeCount(), 0u);
  EXPECT_EQ(survivor.transform().position(), Vec3(0, 0, 0));
}

TEST_F(TweenFixture, CancelStopsWhereItIsWithoutCompletion) {
  Object& o = make("Cancelled");
  int completed = 0;
  Tween t = tweens().moveLocalX(o, 10.f, 1.f).onComplete([&] { ++completed; });
  simulate(0.5f);
  // Kept from before the cancel, so the later check shows that the object neither moves on, jumps
  // to the target nor returns to its start.
  float x = o.transform().localPosition().x;
  EXPECT_TRUE(t.isActive());
  t.cancel();
  EXPECT_FALSE(t.isActive());
  simulate(1.f);
  EXPECT_EQ(o.transform().localPosition().x, x);
  EXPECT_EQ(completed, 0);
  t.setEase(Ease::Linear).setDelay(1.f).cancel();  // a spent handle ignores everything
}

TEST_F(TweenFixture, CompletionMayStartTheNextTween) {
  Object& o = make("Chain");
  int legs = 0;
  // The callback starts a tween while the service is still advancing, so the service must cope
  // with its set of tweens growing during the step.
  tweens().moveLocalX(o, 1.f, 0.5f).onComplete([&] {
    ++legs;
    tweens().moveLocalX(o, 3.f, 0.5f).onComplete([&] { ++legs; });
  });
  simulate(0.5f);
  EXPECT_EQ(legs, 1);
  // The second leg must not move the object in the frame that started it, or x would already be
  // past 1.
  EXPECT_EQ(o.transform().localPosition().x, 1.f);
  // Three frames more than the 30 that the second leg lasts, as slack for a leg that began inside
  // a frame.
  simulate(0.55f);
  EXPECT_EQ(legs, 2);
  EXPECT_EQ(o.transform().localPosition().x, 3.f);
}

TEST_F(TweenFixture, ZeroDurationLandsAtTheNextAdvance) {
  Object& o = make("Snap");
  int completed = 0;
  tweens().moveLocal(o, Vec3(1, 2, 3), 0.f).onComplete([&] { ++completed; });
  // A single frame must both place the object and call the completion.
  rt.frame(kFrame);
  EXPECT_EQ(o.transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, FieldTweenRefusesWhatIsNotANumber) {
  Object& o = make("Lensed");
  Lens& lens = *o.addComponent<Lens>();
  // The unknown name is refused by the call itself, before any frame runs.
  EXPECT_THROW(tweens().field(lens, "focalLength", 1.f, 1.f), FieldError);
  // An integer field moves in whole steps and ends on the target.
  tweens().field(lens, "zoomSteps", 4.f, 1.f).setEase(Ease::Linear);
  // Half of the way from 0 to 4 is 2. A sum of float frame times could fall just short of the
  // half, and cutting off the fraction would then give 1.
  simulate(0.5f);
  EXPECT_EQ(lens.zoomSteps, 2);
  simulate(0.5f);
  EXPECT_EQ(lens.zoomSteps, 4);
}

TEST(TweensService, MissingInstallIsAClearError) {
  // Uses a bare runtime instead of the fixture, whose SetUp would install the service.
  Runtime rt;
  EXPECT_THROW(Tweens::of(rt), std::logic_error);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST_F(TweenFixture, CancelAllEndsEveryTweenOfOneObjectOnly) {
  Object& cam = make("Camera");
  Lens& lens = *cam.addComponent<Lens>();
  Object& other = make("Other");
  int completed = 0;
  tweens().move(cam, Vec3(1, 0, 0), 1.f).onComplete([&] { ++completed; });
  tweens().rotate(cam, Vec3(0, 90, 0), 1.f).onComplete([&] { ++completed; });
  // This tween's target is a component, yet cancelling by object must reach it too, as the
  // component belongs to the camera.
  tweens().field(lens, "fieldOfView", 30.f, 1.f).onComplete([&] { ++completed; });
  tweens().move(other, Vec3(0, 2, 0), 1.f).onComplete([&] { ++completed; });
  EXPECT_TRUE(tweens().isTweening(cam));
  // No frame has run yet, so the camera and its lens must keep their initial values. The single
  // completion counted below comes from the other object.
  tweens().cancelAll(cam);
  EXPECT_FALSE(tweens().isTweening(cam));
  simulate(1.f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cam.transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(lens.fieldOfView, 60.f);
  EXPECT_EQ(other.transform().position(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace tf
