/*
 * Checks how the Runtime's clock drives waits, delayed calls and fixed steps at different time
 * scales and frame lengths. Waits count scaled time while Waiter notes unscaled time, so a slower
 * scale shows up as a later resume. Time passes only through the lengths given to rt.frame, so no
 * test sleeps.
 */
#include <gtest/gtest.h>

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

// Notes the unscaled time at which its routine and its delayed call resume.
class Waiter : public Component {
 public:
  double routineAt = -1, invokeAt = -1;
  int fixedSteps = 0;
  static void describe(ClassBuilder<Waiter>& c) { c.op("Ring", &Waiter::Ring); }
  void Ring() { invokeAt = time().unscaledTime; }

 protected:
  void start() override {
    startRoutine(waitThree());
    invoke("Ring", 2);
  }
  void fixedUpdate() override { ++fixedSteps; }
  Routine waitThree() {
    co_await wait(3);
    routineAt = time().unscaledTime;
  }
};

struct TimeTest : ::testing::Test {
  Runtime rt;
  void SetUp() override {
    rt.log().setEcho(false);
    rt.types().add<Waiter>("Waiter");
  }
  Waiter& spawn() { return *rt.newScene().createObject("W").addComponent<Waiter>(); }
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) rt.frame(1.f / 60.f);
  }
};

TEST_F(TimeTest, WaitsAndFixedStepsStretchTenfoldAtTimeScaleOneTenth) {
  struct Case {
    float scale;
    double routineAt, invokeAt;
    int fixedStepsIn40s;
  };
  // At scale 0.1, a wait of 3 takes 30 unscaled seconds, and 40 s give 4 scaled seconds, or 4 /
  // 0.02 = 200 steps.
  for (Case c : {Case{1.f, 3, 2, 2000}, Case{0.1f, 30, 20, 200}}) {
    SCOPED_TRACE(c.scale);
    // Both cases share one Runtime, so the clock is reset before the scale is set.
    rt.time() = Time{};
    rt.time().timeScale = c.scale;
    Waiter& w = spawn();
    run(40);
    // Waits begin at start, in the first frame, and end within a frame of their due time.
    EXPECT_NEAR(w.routineAt, c.routineAt, 2.0 / 60);
    EXPECT_NEAR(w.invokeAt, c.invokeAt, 2.0 / 60);
    EXPECT_NEAR(w.fixedSteps, c.fixedStepsIn40s, 1);
  }
}

TEST_F(TimeTest, SlowFrameIsClampedSoAtMostFiveFixedStepsRun) {
  spawn();
  // 1.0 s is cut to 0.1 s, and 0.1 / 0.02 = 5 steps.
  rt.frame(1.0f);
  EXPECT_EQ(rt.fixedStepsLastFrame(), 5);
  EXPECT_FLOAT_EQ(rt.time().deltaTime, 0.1f);
}

TEST_F(TimeTest, DeltaTimeInsideFixedUpdateIsTheFixedStep) {
  struct Probe : Component {
    float seen = 0;
    static void describe(ClassBuilder<Probe>&) {}
    void fixedUpdate() override { seen = time().deltaTime; }
  };
  rt.types().add<Probe>("Probe");
  auto* p = rt.newScene().createObject("P").addComponent<Probe>();
  rt.frame(0.05f);
  EXPECT_FLOAT_EQ(p->seen, 0.02f);
  // Outside the fixed steps, deltaTime is the frame's own length again.
  EXPECT_FLOAT_EQ(rt.time().deltaTime, 0.05f);
}

}  // namespace
}  // namespace tf
