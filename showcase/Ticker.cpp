/*
 * Runs an endless routine that counts and logs ticks, beside a delayed call by name that logs the
 * count reached.
 */
#include "showcase/Ticker.h"

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {

void Ticker::describe(ClassBuilder<Ticker>& c) {
  c.TF_FIELD(interval)
      .TF_FIELD(finishAfter)
      .TF_FIELD(label)
      .TF_STATE(ticks)
      .TF_STATE(fixedSteps)
      .TF_OP(Finish)
      .TF_OP(SlowDown);
}

void Ticker::start() {
  startRoutine(beat());
  invoke("Finish", finishAfter);
}

Routine Ticker::beat() {
  for (;;) {
    co_await wait(interval);
    ++ticks;
    // Adding 0.5 before the cast rounds to the nearest second: 2.98 is logged as 3, not 2.
    log(label + " " + std::to_string(ticks) + " at " + std::to_string(static_cast<int>(time().time + 0.5)) + " s");
  }
}

// Only logs: the beat routine goes on ticking afterwards.
void Ticker::Finish() { log("demo finished after " + std::to_string(ticks) + " ticks"); }

void Ticker::SlowDown() { runtime().time().timeScale = 0.1f; }

}  // namespace tf
