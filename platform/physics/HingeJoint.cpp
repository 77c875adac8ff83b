/*
 * Expresses a hinge as a JointFrame whose first angular axis alone is opened, limited or sprung.
 * Both setters update a live joint through settingsChanged(), without a rebuild.
 */
#include "platform/physics/HingeJoint.h"

#include <algorithm>

#include "platform/core/Describe.h"

namespace tf {

void HingeJoint::describe(ClassBuilder<HingeJoint>& c) {
  c.inherit<Joint>().TF_FIELD(useLimits_).TF_FIELD(limits_).TF_FIELD(useSpring_).TF_FIELD(spring_);
}

namespace {
constexpr float kRadPerDeg = 3.14159265358979f / 180.f;
}

void HingeJoint::setLimits(bool use, const JointLimits& limits) {
  useLimits_ = use;
  limits_ = limits;
  settingsChanged();
}

void HingeJoint::setSpring(bool use, const JointSpring& spring) {
  useSpring_ = use;
  spring_ = spring;
  settingsChanged();
}

JointFrame HingeJoint::frame() const {
  JointFrame f;  // everything locked but the turn about X
  JointFrame::Axis& turn = f.angular[0];
  if (useLimits_) {
    turn.motion = JointFrame::Axis::Motion::Limited;
    // Limits given in reverse still work: 90 and 0 degrees become 0 to about 1.571 radians.
    turn.lower = std::min(limits_.min, limits_.max) * kRadPerDeg;
    turn.upper = std::max(limits_.min, limits_.max) * kRadPerDeg;
  } else {
    turn.motion = JointFrame::Axis::Motion::Free;
  }
  // Independent of the limits; when off, stiffness, damping and target keep their JointFrame
  // defaults.
  if (useSpring_) {
    turn.stiffness = spring_.spring;
    turn.damping = spring_.damper;
    turn.target = spring_.targetPosition * kRadPerDeg;
  }
  return f;
}

}  // namespace tf
