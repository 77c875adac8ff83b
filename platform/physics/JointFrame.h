#pragma once
#include "platform/core/Math.h"

namespace tf {

// What a joint asks the world to build: per axis of the joint frame (X = axis,
// Y = secondary axis), whether it is locked, limited or free, and its spring.
// Linear values in metres, angular in radians.
struct JointFrame {
  struct Axis {
    enum class Motion { Locked, Limited, Free } motion = Motion::Locked;
    float lower = 0, upper = 0;
    float stiffness = 0, damping = 0;  // no spring when both are 0
    float target = 0;
  };
  Axis linear[3];
  Axis angular[3];
};

}  // namespace tf
