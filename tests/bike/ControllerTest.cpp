// The controller's per-frame rules on a bare frame: flips, lean, motor pitch, brake, hooks.
#include <gtest/gtest.h>

#include <cmath>

#include "bike/Motorcycle_Controller.h"
#include "bike/Register.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Install.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Install.h"
#include "platform/physics/SphereCollider.h"

namespace tf::test {
namespace {

// A frame, a rear wheel and a hips joint, with no ground: enough for the rules that do
// not need the road.
struct BareBike {
  Runtime rt{3};
  Scene* scene;
  // The scene owns what these pointers refer to. They must not be used once the bike has been
  // removed, as ResetPlayer does.
  Motorcycle_Controller* bike;
  RigidBody* frame;
  RigidBody* rear;
  ConfigurableJoint* hips;

  // A kinematic frame stays at the pose a test gives it, which the pitch tests rely on. Pass false
  // where the test is about the kinematic flag itself.
  explicit BareBike(bool kinematicFrame = true) {
    rt.log().setEcho(false);
    installInput(rt);
    installPhysics(rt);
    registerBike(rt);
    scene = &rt.newScene("Bare");
    Object& root = scene->createObject("Bike");
    Object& f = scene->createObject("Frame", &root.transform());
    f.transform().setPosition(Vec3(0, 5, 0));
    frame = f.addComponent<RigidBody>();
    frame->setIsKinematic(kinematicFrame);
    f.addComponent<BoxCollider>();
    Object& w = scene->createObject("RearWheel", &root.transform());
    w.transform().setPosition(Vec3(-1, 5, 0));
    rear = w.addComponent<RigidBody>();
    // With no ground and no joint to hold it, the wheel would fall; without gravity it stays put,
    // and only the controller can set it spinning.
    rear->setUseGravity(false);
    w.addComponent<SphereCollider>();
    Object& p = scene->createObject("Pelvis", &root.transform());
    p.transform().setPosition(Vec3(0, 6, 0));
    p.addComponent<RigidBody>()->setIsKinematic(true);
    hips = p.addComponent<ConfigurableJoint>();
    // The references are filled in before the first frame because the controller's start runs in
    // that frame and already uses them, for example to set the rear wheel's top spin. Values that
    // start resets, such as the static flags, must be set after construction.
    bike = root.addComponent<Motorcycle_Controller>();
    bike->forMobile = true;  // the tests set the four inputs themselves
    bike->body = frame;
    bike->rearWheel = rear;
    bike->hips = hips;
    bike->leanBackwardTargetPosition = Vec3(1, 0, 0);
    bike->leanForwardTargetPosition = Vec3(-1, 0, 0);
    bike->leanNormalTargetPosition = Vec3(0, 0, 0);
    bike->isAccelerometer = false;
    rt.frame(1.f / 60);  // start
  }
  void frame60() { rt.frame(1.f / 60); }
  // Two frames last about 33 ms, longer than one 20 ms physics step, whereas a single frame of
  // 16.7 ms could pass without a step.
  void setPitch(float degrees) {
    frame->transform().setRotation(quatFromEuler(Vec3(0, 0, degrees)));
    // A kinematic body takes its transform's pose at the next physics step.
    for (int i = 0; i < 2; ++i) frame60();
  }
};

// The pitches are applied in order, in degrees, each held for two frames. The two counts are
// totals for the whole run.
struct FlipRun {
  const char* name;
  std::vector<float> pitches;
  int backFlips, frontFlips;
};

// The runs fix the rule from both sides: 215 lies in the band, 205 does not reach it, and a jump
// from 200 to 235 still counts as crossing it. In TwoPassesTwoFlips, 215 arms the count, 330
// scores a back flip, 215 arms it again and 20 scores a front flip. Rocking between 330 and 10
// never meets the band, so it scores nothing.
class FlipDetection : public ::testing::TestWithParam<FlipRun> {};
INSTANTIATE_TEST_SUITE_P(
    Runs, FlipDetection,
    ::testing::Values(FlipRun{"BackThroughTheBand", {90, 180, 215, 270, 330}, 1, 0},
                      FlipRun{"FrontThroughTheBand", {300, 250, 215, 120, 20}, 0, 1},
                      FlipRun{"OncePerPassAbove320", {215, 330, 340, 325, 350, 330}, 1, 0},
                      FlipRun{"RockingAbove320CountsNothing", {330, 350, 10, 340, 330}, 0, 0},
                      FlipRun{"TurningBackBeforeTheBandCountsNothing", {180, 205, 150, 60, 20}, 0, 0},
                      FlipRun{"AFastSpinOverTheBandStillCounts", {170, 200, 235, 330}, 1, 0},
                      FlipRun{"AFastForwardSpinOverTheBandStillCounts", {260, 228, 202, 120, 20}, 0, 1},
                      FlipRun{"TwoPassesTwoFlips", {215, 330, 215, 20}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FlipDetection, CountsAFlipPerPassThroughTheBand) {
  BareBike b;
  Object& backBanner = b.scene->createObject("BackFlipBanner");
  Object& frontBanner = b.scene->createObject("FrontFlipBanner");
  backBanner.setActive(false);
  frontBanner.setActive(false);
  b.bike->BackFlip = backBanner;
  b.bike->FrontFlip = frontBanner;
  // The score is static and outlives each bike, so it has to be cleared here for the total below
  // to hold.
  Motorcycle_Controller::score = 0;
  int back = 0, front = 0;
  for (float z : GetParam().pitches) {
    int scoreBefore = Motorcycle_Controller::score;
    b.setPitch(z);
    // A counted flip shows its own banner and hides the other one.
    if (Motorcycle_Controller::score > scoreBefore) (backBanner.activeSelf() ? back : front) += 1;
  }
  EXPECT_EQ(back, GetParam().backFlips);
  EXPECT_EQ(front, GetParam().frontFlips);
  // The total also catches a flip scored twice within one pitch, which the two counters would
  // record as one. Two flips must give exactly 200.
  EXPECT_EQ(Motorcycle_Controller::score, 100 * (GetParam().backFlips + GetParam().frontFlips));
}

TEST(FlipDetection, BannersHideOneSecondAfterTheFlip) {
  BareBike b;
  Object& banner = b.scene->createObject("BackFlipBanner");
  banner.setActive(false);
  b.bike->BackFlip = banner;
  b.setPitch(215);
  b.setPitch(330);
  EXPECT_TRUE(banner.activeSelf());
  // 50 frames are 0.83 s, short of the second. The 15 after them bring it to 1.08 s, past it, with
  // room for the flip being counted in either frame of setPitch.
  for (int i = 0; i < 50; ++i) b.frame60();
  EXPECT_TRUE(banner.activeSelf());
  for (int i = 0; i < 15; ++i) b.frame60();
  EXPECT_FALSE(banner.activeSelf());
}

// One set of inputs and the hips target it must give. A positive x leans back and a negative x
// leans forward, so a positive tilt moves the target to a negative x.
struct LeanCase {
  const char* name;
  bool left, right, accelerate, tilt;
  float tiltX;      // the tilt the bike steers by, after the dead zone and the sensitivity
  float startX;
  float expectedX;  // hips target after one fixed step (1/50 s), leanSpeed 2
};

// The device reading that steers by `x` (|x| < 1) with the phone level at 0.
float readingFor(float x) { return x == 0 ? 0.f : std::copysign(Input::kTiltDeadZone + std::abs(x) * Input::kTiltRange, x); }

// Without tilt, each expected value moves the target a fraction of the remaining way in one step.
// Back goes from 0 towards 1 by 2/50, giving 0.04. With both keys the back move comes first, then
// 1.5/50 of the way from 0.04 to -1, giving 0.0088; the other order would give a different number.
// A strong tilt sets the target directly, 0.5 giving -0.5, while a tilt of 0.2 moves it a fifth of
// the way upright, from 0.5 to 0.4.
class Lean : public ::testing::TestWithParam<LeanCase> {};
INSTANTIATE_TEST_SUITE_P(
    Inputs, Lean,
    ::testing::Values(LeanCase{"Back", true, false, false, false, 0, 0, 2.f / 50},
                      LeanCase{"BackThrottling", true, false, true, false, 0, 0, 6.f / 50},
                      LeanCase{"ForwardWithoutLeanSpeed", false, true, false, false, 0, 0, -1.5f / 50},
                      LeanCase{"ForwardThrottling", false, true, true, false, 0, 0, -3.f / 50},
                      LeanCase{"BothBackThenForward", true, true, false, false, 0, 0,
                               2.f / 50 + (-1 - 2.f / 50) * (1.5f / 50)},
                      LeanCase{"UprightAgain", false, false, false, false, 0, 0.5f, 0.5f - 0.5f * 4.f / 50},
                      LeanCase{"TiltForward", false, false, false, true, 0.5f, 0, -0.5f},
                      LeanCase{"TiltBackStrong", false, false, false, true, -0.8f, 0, 0.8f},
                      LeanCase{"TiltInsideTheLeanBandGoesUpright", false, false, false, true, 0.2f, 0.5f, 0.5f - 0.5f * 0.2f},
                      // No tilt at all (a phone held within the dead zone) leans back upright
                      // as without tilt steering, instead of holding the last lean.
                      LeanCase{"NoTiltComesUprightAsWithoutTilt", false, false, false, true, 0, 0.5f,
                               0.5f - 0.5f * 4.f / 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(Lean, MovesTheHipsTarget) {
  BareBike b;
  const LeanCase& c = GetParam();
  // The starting target matters for the upright cases: from 0 they would pass even if nothing
  // moved.
  b.hips->setTargetPosition(Vec3(c.startX, 0, 0));
  b.bike->left = c.left;
  b.bike->right = c.right;
  b.bike->accelerate = c.accelerate;
  b.bike->isAccelerometer = c.tilt;
  b.rt.service<Input>()->setTilt(Vec3(readingFor(c.tiltX), 0, -1));
  // The rider leans by the physics step, whatever the frame: a frame a little longer than
  // one step runs exactly one.
  b.rt.frame(0.021f);
  EXPECT_NEAR(b.hips->targetPosition().x, c.expectedX, 1e-4f);
}

// One frame takes off 4/60, from 1.8 to about 1.733. About 19 more frames reach 0.5, so the rest
// of the 60 show that the value stops there; without the floor it would end far below zero.
TEST(MotorPitch, FallsFourTimesFrameTimeWithoutThrottleDownToHalf) {
  BareBike b;
  b.bike->pitch = 1.8f;
  b.frame60();
  EXPECT_NEAR(b.bike->pitch, 1.8f - 4.f / 60, 1e-5f);
  for (int i = 0; i < 60; ++i) b.frame60();
  EXPECT_FLOAT_EQ(b.bike->pitch, 0.5f);
}

TEST(Brake, LocksTheRearWheelAndFreesItOnTheFirstStepWithout) {
  BareBike b;
  b.bike->brake = true;
  // Two frames, so that at least one physics step sees the brake; the same holds for the release
  // below.
  b.frame60();
  b.frame60();
  EXPECT_TRUE(hasFlag(b.rear->constraints(), RigidbodyConstraints::FreezeRotation));
  b.bike->brake = false;
  b.frame60();
  b.frame60();
  EXPECT_FALSE(hasFlag(b.rear->constraints(), RigidbodyConstraints::FreezeRotation));
}

TEST(Controls, NotControllableMeansNoThrottle) {
  BareBike b;
  // Set after construction, because the controller's start puts it back to true.
  Motorcycle_Controller::isControllable = false;
  b.bike->accelerate = true;
  for (int i = 0; i < 10; ++i) b.frame60();
  // Nothing else acts on the floating wheel, so any spin at all would have come from the throttle.
  EXPECT_FLOAT_EQ(b.rear->angularVelocity().z, 0.f);
  Motorcycle_Controller::isControllable = true;
  for (int i = 0; i < 10; ++i) b.frame60();
  // Rolling towards positive x is a negative spin about z, hence the less-than.
  EXPECT_LT(b.rear->angularVelocity().z, -1.f) << "throttle should roll the rear wheel forward";
}

// The hook is a pointer to a member function, so one test body can call each hook on its own fresh
// bike.
struct HookCase {
  const char* name;
  void (Motorcycle_Controller::*hook)();
  float mass, drag, angularDrag;
  RigidbodyConstraints constraints;
};

// NormalEverything leaves the frame free to move in X and Y and to pitch about Z. The two stop
// hooks hold X, Z and all rotation, so the frame can still only move up or down.
class FrameHooks : public ::testing::TestWithParam<HookCase> {};
INSTANTIATE_TEST_SUITE_P(
    Hooks, FrameHooks,
    ::testing::Values(
        HookCase{"NormalEverything", &Motorcycle_Controller::NormalEverything, 2, 1, 2,
                 RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationY},
        HookCase{"StopInChinesesHurdles", &Motorcycle_Controller::StopInChinesesHurdles, 2, 1, 2,
                 RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                     RigidbodyConstraints::FreezeRotation},
        HookCase{"StopInFinishLevel33", &Motorcycle_Controller::StopInFinishLevel33, 2, 1, 2,
                 RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                     RigidbodyConstraints::FreezeRotation}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FrameHooks, SetTheFrame) {
  BareBike b;
  // Starts from a mass and constraints that no case expects. As the constraints are compared for
  // equality, a hook that only added flags to FreezeAll would fail.
  b.frame->setConstraints(RigidbodyConstraints::FreezeAll);
  b.frame->setMass(7);
  (b.bike->*GetParam().hook)();
  EXPECT_FLOAT_EQ(b.frame->mass(), GetParam().mass);
  EXPECT_FLOAT_EQ(b.frame->drag(), GetParam().drag);
  EXPECT_FLOAT_EQ(b.frame->angularDrag(), GetParam().angularDrag);
  EXPECT_EQ(b.frame->constraints(), GetParam().constraints);
}

TEST(FrameHooks, BlocksChangeOnlyMassAndDrag) {
  BareBike b;
  b.bike->StopBikeeeOnBlock();
  EXPECT_FLOAT_EQ(b.frame->mass(), 10);
  EXPECT_FLOAT_EQ(b.frame->drag(), 5);
  EXPECT_FLOAT_EQ(b.frame->angularDrag(), 5);
  b.bike->MoveeeBikeeeOnBlock();
  EXPECT_FLOAT_EQ(b.frame->mass(), 2);
  EXPECT_FLOAT_EQ(b.frame->drag(), 1);
  // The angular drag comes back as 2.5 here, not the 2 that NormalEverything sets, so the two
  // hooks are not interchangeable.
  EXPECT_FLOAT_EQ(b.frame->angularDrag(), 2.5f);
}

TEST(FrameHooks, FreezeAndUnfreeze) {
  // The frame starts out dynamic; with the default kinematic one, the first check would pass even
  // if FreezeBike did nothing.
  BareBike b(false);
  b.bike->FreezeBike();
  EXPECT_TRUE(b.frame->isKinematic());
  EXPECT_TRUE(b.rear->isKinematic());
  b.bike->UnFreezeBike();
  EXPECT_FALSE(b.frame->isKinematic());
  EXPECT_FALSE(b.rear->isKinematic());
}

TEST(FrameHooks, CallingStablePointHoldsThePunchOverrideForThreePointOneSeconds) {
  BareBike b;
  b.bike->CallingStablePoint();
  EXPECT_TRUE(b.bike->is_OverrideControlPunch);
  // 180 frames are 3.0 s, just before the 3.1 s end, which falls at frame 186. The 12 that follow
  // reach 3.2 s.
  for (int i = 0; i < 180; ++i) b.frame60();
  EXPECT_TRUE(b.bike->is_OverrideControlPunch);
  for (int i = 0; i < 12; ++i) b.frame60();
  EXPECT_FALSE(b.bike->is_OverrideControlPunch);
}

TEST(FrameHooks, FalseEveryButtonDropsThrottleAndLaterEveryInput) {
  BareBike b;
  b.bike->accelerate = b.bike->brake = b.bike->left = true;
  b.bike->FalseEveryButton();
  EXPECT_FALSE(b.bike->accelerate);
  EXPECT_FALSE(b.bike->brake);
  // The lean input outlasts the call and is dropped by a later step, which must come within the 32
  // frames below, about 0.53 s.
  EXPECT_TRUE(b.bike->left);
  for (int i = 0; i < 32; ++i) b.frame60();
  EXPECT_FALSE(b.bike->left);
}

TEST(SetUp, StartClearsTheCrashFlagsAndSeparatesBikeFromRider) {
  // Dirties the static flags before the bike exists, as a crash in an earlier ride would. The
  // frame run by the BareBike constructor must clean them up.
  Motorcycle_Controller::crash = Motorcycle_Controller::crashed = true;
  Motorcycle_Controller::isControllable = false;
  BareBike b;
  EXPECT_FALSE(Motorcycle_Controller::crash);
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  EXPECT_TRUE(Motorcycle_Controller::isControllable);
  EXPECT_EQ(Motorcycle_Controller::instance.get(), b.bike);
  EXPECT_FLOAT_EQ(b.rear->maxAngularVelocity(), b.bike->speed);
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

TEST(Revive, ResetPlayerRemovesTheWholeCrashedBike) {
  BareBike b;
  // These references turn false once their object is destroyed, so they can be tested after the
  // removal, unlike the raw pointers in BareBike. The wheel is a child of the root and must go
  // with it.
  ObjectRef root = b.bike->object();
  ObjectRef wheel = b.rear->object();
  b.bike->ResetPlayer();
  EXPECT_TRUE(root) << "removed at the end of the frame, not at once";
  b.frame60();
  EXPECT_FALSE(root);
  EXPECT_FALSE(wheel);
}

TEST(Revive, ACrashedBikeKeepsCountingFlipsAndCoolingTheMotor) {
  BareBike b;
  // Set after construction, since start would clear a crash set earlier.
  Motorcycle_Controller::crashed = true;
  Motorcycle_Controller::isControllable = false;
  Motorcycle_Controller::score = 0;
  b.bike->pitch = 1.5f;
  b.setPitch(215);
  b.setPitch(330);
  // The pass through 215 to 330 is one back flip, worth 100 even with the controls off. The same
  // four frames must also have lowered the motor pitch from 1.5.
  EXPECT_EQ(Motorcycle_Controller::score, 100);
  EXPECT_LT(b.bike->pitch, 1.5f);
}

}  // namespace
}  // namespace tf::test
