// A routine started in play (a coin's countdown, a platform's blink) must not ask the heap
// for its frame once one of its kind has run: counted with the benchmarks' allocation
// counter, which this test program links in place of the global operator new.
#include <gtest/gtest.h>

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"
#include "tests/bench/AllocationCounter.h"

namespace tf {
namespace {

enum class Ending { AfterSeconds, AfterFrames, AtOnce };

class Starter : public Component {
 public:
  static void describe(ClassBuilder<Starter>&) {}
  int ended = 0;
  // Large enough locals that the frame is not the smallest size the pool knows.
  Routine run(Ending how, int frames) {
    volatile char scratch[200] = {};
    scratch[0] = 1;
    if (how == Ending::AfterSeconds) co_await wait(0.05);
    if (how == Ending::AfterFrames)
      for (int i = 0; i < frames; ++i) co_await nextFrame();
    ended += scratch[0];
  }
  void begin(Ending how, int frames = 3) { startRoutine(run(how, frames)); }
};

struct Case {
  const char* name;
  Ending how;
  int atOnce;  // routines alive together
};

class RoutineAllocationTest : public ::testing::TestWithParam<Case> {
 protected:
  Runtime rt;
  Starter* starter = nullptr;
  void SetUp() override {
    rt.log().setEcho(false);
    rt.types().add<Starter>("Starter");
    starter = rt.newScene().createObject("S").addComponent<Starter>();
    rt.frame(1.f / 60.f);
  }
  // Starts the case's routines together and runs frames until they have all ended.
  void cycle() {
    const int before = starter->ended;
    for (int i = 0; i < GetParam().atOnce; ++i) starter->begin(GetParam().how, 2 + i);
    for (int f = 0; f < 60 && starter->ended < before + GetParam().atOnce; ++f) rt.frame(1.f / 60.f);
  }
};

TEST_P(RoutineAllocationTest, AfterTheFirstRoundStartingAndEndingAllocatesNothing) {
  cycle();
  ASSERT_EQ(starter->ended, GetParam().atOnce);
  const long before = bench::allocationCount();
  constexpr int kRounds = 50;
  for (int i = 0; i < kRounds; ++i) cycle();
  const long made = bench::allocationCount() - before;
  EXPECT_EQ(starter->ended, GetParam().atOnce * (kRounds + 1));
  EXPECT_EQ(made, 0);
  EXPECT_EQ(rt.scheduler().pendingRoutines(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Routines, RoutineAllocationTest,
                         ::testing::Values(Case{"WaitsSeconds", Ending::AfterSeconds, 1},
                                           Case{"WaitsFrames", Ending::AfterFrames, 1},
                                           Case{"EndsWithoutWaiting", Ending::AtOnce, 1},
                                           Case{"ThreeAtOnce", Ending::AfterSeconds, 3},
                                           Case{"ThreeAtOnceByFrames", Ending::AfterFrames, 3}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace tf
