/*
 * Adds frame time to a race clock while it runs and writes it to a label; the score reads the
 * elapsed time through the static instance.
 */
#include "levelplay/TimerCount.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Describe.h"
#include "platform/core/Time.h"

namespace tf {

namespace {

// At least two digits, zero-padded after the sign.
std::string twoDigits(long long v) {
  // Room for a sign, the longest 64-bit number and the terminator.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02lld", v < 0 ? "-" : "", std::llabs(v));
  return buf;
}

}  // namespace

void TimerCount::describe(ClassBuilder<TimerCount>& c) {
  c.TF_STATIC(instance)
      .TF_FIELD(timeRemaining)
      .TF_FIELD(timerIsRunning)
      .TF_FIELD(timeText)
      .TF_OP(DisplayTime);
}

void TimerCount::awake() { instance = this; }

void TimerCount::update() {
  if (!timerIsRunning) return;
  // Shown before this frame's time is added, so a clock starting at 0 first reads 00:01.
  DisplayTime(timeRemaining);
  timeRemaining += time().deltaTime;
}

std::string TimerCount::format(float timeToDisplay) {
  // A time of 59.5 becomes 60.5, which prints as 01:00.
  const double u = static_cast<double>(timeToDisplay) + 1.0;
  const auto minutes = static_cast<long long>(std::floor(u / 60.0));
  const auto seconds = static_cast<long long>(std::floor(std::fmod(u, 60.0)));
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

void TimerCount::DisplayTime(float timeToDisplay) {
  if (ui::Text* label = timeText.get()) label->text = format(timeToDisplay);
}

}  // namespace tf
