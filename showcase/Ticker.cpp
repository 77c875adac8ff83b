#include "showcase/Ticker.h"

#include "platform/core/Runtime.h"

namespace tf {

void Ticker::describe(ClassBuilder<Ticker>& c) {
  c.field("interval", &Ticker::interval)
      .field("finishAfter", &Ticker::finishAfter)
      .field("label", &Ticker::label)
      .field("ticks", &Ticker::ticks)
      .field("fixedSteps", &Ticker::fixedSteps)
      .op("Finish", &Ticker::Finish)
      .op("SlowDown", &Ticker::SlowDown);
}

void Ticker::start() {
  startRoutine(beat());
  invoke("Finish", finishAfter);
}

Routine Ticker::beat() {
  for (;;) {
    co_await wait(interval);
    ++ticks;
    log(label + " " + std::to_string(ticks) + " at " + std::to_string(static_cast<int>(time().time + 0.5)) + " s");
  }
}

void Ticker::Finish() { log("demo finished after " + std::to_string(ticks) + " ticks"); }

void Ticker::SlowDown() { runtime().time().timeScale = 0.1f; }

}  // namespace tf
