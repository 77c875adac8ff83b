#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// The demo scene's heartbeat: logs a numbered tick every `interval` seconds of game
// time from a routine and, through a delayed call, says when `finishAfter` has passed.
// It shows routines, delayed calls and scaled time working in a headless run.
class Ticker : public Component {
 public:
  TF_COMPONENT(Ticker);
  float interval = 1;      // seconds
  float finishAfter = 3;   // seconds
  std::string label = "tick";
  int ticks = 0;
  int fixedSteps = 0;

  void Finish();
  void SlowDown();  // time scale 0.1, as a paused level runs

 protected:
  void start() override;
  void fixedUpdate() override { ++fixedSteps; }

 private:
  Routine beat();
};

}  // namespace tf
