/*
 * Checks that routines, delayed calls and references end with the component, object or scene they
 * belong to. Pending starts one routine and one delayed call, both due after a second, and each
 * adds one to gRang when it fires. Tests remove the owner before that, run the clock past it and
 * expect gRang to stay 0, while a control test leaves the owner alone and expects 2. The rest
 * cover stopping a routine from within, reuse of routine frames and messages by operation name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

int gRang = 0;

class Pending : public Component {
 public:
  static inline ObjectRef kept;  // class-level, survives its scene
  static inline Ref<Pending> keptComponent;
  static void describe(ClassBuilder<Pending>& c) { c.op("Ring", &Pending::Ring); }
  void Ring() { ++gRang; }

 protected:
  void start() override {
    kept = &object();
    keptComponent = this;
    startRoutine(later());
    invoke("Ring", 1);
  }
  Routine later() {
    co_await wait(1);
    ++gRang;
  }
};

struct LifetimeTest : ::testing::Test {
  Runtime rt;
  void SetUp() override {
    gRang = 0;
    rt.log().setEcho(false);
    rt.types().add<Pending>("Pending");
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) rt.frame(1.f / 60.f);
  }
};

TEST_F(LifetimeTest, RoutinesAndDelayedCallsEndWithTheirComponent) {
  for (bool destroyComponentOnly : {false, true}) {
    SCOPED_TRACE(destroyComponentOnly);
    gRang = 0;
    Scene& s = rt.newScene();
    auto& o = s.createObject("P");
    auto* p = o.addComponent<Pending>();
    run(2);
    // Two frames are enough for start to run but far short of the one-second delay, so both are
    // still waiting.
    ASSERT_EQ(rt.scheduler().pendingRoutines(), 1u);
    ASSERT_EQ(rt.scheduler().pendingInvokes(), 1u);
    if (destroyComponentOnly)
      s.destroy(*p);
    else
      s.destroy(o);
    run(120);
    EXPECT_EQ(gRang, 0);
    EXPECT_EQ(rt.scheduler().pendingRoutines(), 0u);
    EXPECT_EQ(rt.scheduler().pendingInvokes(), 0u);
  }
}

TEST_F(LifetimeTest, UnloadingTheSceneEndsItsRoutinesAndEmptiesReferences) {
  rt.newScene("First").createObject("P").addComponent<Pending>();
  run(2);
  ASSERT_TRUE(Pending::kept);
  ASSERT_TRUE(Pending::keptComponent);
  rt.newScene("Second");
  EXPECT_FALSE(Pending::kept);
  EXPECT_FALSE(Pending::keptComponent);
  run(120);
  EXPECT_EQ(gRang, 0);
  EXPECT_EQ(rt.scheduler().pendingRoutines(), 0u);
}

TEST_F(LifetimeTest, WithoutInterferenceBothFire) {
  rt.newScene().createObject("P").addComponent<Pending>();
  // 70 frames are about 1.17 s, enough for both one-second delays.
  run(70);
  EXPECT_EQ(gRang, 2);
}

TEST_F(LifetimeTest, ARoutineThatDestroysItsOwnerStopsCleanly) {
  struct SelfDestruct : Component {
    static void describe(ClassBuilder<SelfDestruct>&) {}
    int steps = 0;
    void start() override { startRoutine(run()); }
    Routine run() {
      co_await nextFrame();
      ++steps;
      stopAllRoutines();  // from inside itself
      // Still runs: stopping does not cut the code short in mid-step, so the routine's frame must
      // stay valid until control leaves it, and steps ends at 2.
      ++steps;
    }
  };
  rt.types().add<SelfDestruct>("SelfDestruct");
  auto* c = rt.newScene().createObject("X").addComponent<SelfDestruct>();
  run(5);
  EXPECT_EQ(c->steps, 2);
  EXPECT_EQ(rt.scheduler().pendingRoutines(), 0u);
}

TEST_F(LifetimeTest, AnEndedRoutinesFrameIsReusedByTheNextOfItsSize) {
  struct Countdown : Component {
    static void describe(ClassBuilder<Countdown>&) {}
    std::vector<const void*> frames;  // where each run's locals lived
    Routine once() {
      int local = 0;
      frames.push_back(&local);
      co_await nextFrame();
      // Using local after the wait keeps it in the routine's frame and not on the stack, so its
      // address tells which frame was used.
      ++local;
    }
  };
  rt.types().add<Countdown>("Countdown");
  auto* c = rt.newScene().createObject("C").addComponent<Countdown>();
  c->startRoutine(c->once());
  run(2);  // ended
  c->startRoutine(c->once());
  run(2);
  ASSERT_EQ(c->frames.size(), 2u);
  EXPECT_EQ(c->frames[0], c->frames[1]);  // a coin's countdown started in play allocates nothing new
}

TEST_F(LifetimeTest, SendMessageCallsEveryComponentThatHasTheOperation) {
  Scene& s = rt.newScene();
  auto& o = s.createObject("Both");
  o.addComponent<Pending>();
  o.addComponent<Pending>();
  // No frame has run, so start has not either, and gRang counts only these two calls.
  EXPECT_EQ(sendMessage(o, "Ring"), 2);
  EXPECT_EQ(gRang, 2);
  EXPECT_EQ(sendMessage(o, "NoSuchOperation"), 0);
}

}  // namespace
}  // namespace tf
