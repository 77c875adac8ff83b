#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace tf {

// The race clock: counts the seconds ridden (upwards) and shows them as minutes and seconds.
class TimerCount : public Component {
 public:
  TF_COMPONENT(TimerCount);
  static inline Ref<TimerCount> instance;
  float timeRemaining = 0;  // seconds ridden so far
  bool timerIsRunning = false;
  Ref<ui::Text> timeText;

  void DisplayTime(float timeToDisplay);

  // "mm:ss" for a time in seconds, shifted by one second so the first second ridden reads
  // 00:01; minutes past 99 print in full.
  static std::string format(float timeToDisplay);

 protected:
  void awake() override;
  void update() override;
};

}  // namespace tf
