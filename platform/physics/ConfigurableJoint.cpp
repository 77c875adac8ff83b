/*
 * Translates the joint's per-axis motions, limits and drives into the JointFrame that describes
 * the constraint. Setters store their values and then call settingsChanged(), which updates a live
 * joint in place; only the secondary axis goes through rebuild(). frame() derives everything
 * afresh from the stored fields, converting angles from degrees to radians and leaving linear
 * values in metres.
 */
#include "platform/physics/ConfigurableJoint.h"

#include <algorithm>

#include "platform/core/Describe.h"

namespace tf {

void ConfigurableJoint::describe(ClassBuilder<ConfigurableJoint>& c) {
  c.inherit<Joint>()
      .TF_FIELD(secondaryAxis_)
      .TF_FIELD(xMotion_)
      .TF_FIELD(yMotion_)
      .TF_FIELD(zMotion_)
      .TF_FIELD(angularXMotion_)
      .TF_FIELD(angularYMotion_)
      .TF_FIELD(angularZMotion_)
      .TF_FIELD(linearLimit_)
      .TF_FIELD(lowAngularXLimit_)
      .TF_FIELD(highAngularXLimit_)
      .TF_FIELD(angularYLimit_)
      .TF_FIELD(angularZLimit_)
      .TF_FIELD(targetPosition_)
      .TF_FIELD(xDrive_)
      .TF_FIELD(yDrive_)
      .TF_FIELD(zDrive_);
}

namespace {
constexpr float kRadPerDeg = 3.14159265358979f / 180.f;

JointFrame::Axis::Motion motionOf(ConfigurableJointMotion m) {
  switch (m) {
    case ConfigurableJointMotion::Locked: return JointFrame::Axis::Motion::Locked;
    case ConfigurableJointMotion::Limited: return JointFrame::Axis::Motion::Limited;
    // Free and any unlisted value end up here, so an unknown motion leaves the axis unconstrained.
    default: return JointFrame::Axis::Motion::Free;
  }
}

// Orders the bounds so that lower never exceeds upper: 30 and -10 become -10 to 30. They are
// filled in even for locked or free axes.
JointFrame::Axis axisOf(ConfigurableJointMotion m, float lower, float upper) {
  JointFrame::Axis a;
  a.motion = motionOf(m);
  a.lower = std::min(lower, upper);
  a.upper = std::max(lower, upper);
  return a;
}
}  // namespace

void ConfigurableJoint::setSecondaryAxis(const Vec3& a) {
  secondaryAxis_ = a;
  // This axis orients the joint frame itself, so the joint has to be built anew instead of
  // adjusted.
  rebuild();
}

void ConfigurableJoint::setMotion(ConfigurableJointMotion x, ConfigurableJointMotion y, ConfigurableJointMotion z) {
  xMotion_ = x, yMotion_ = y, zMotion_ = z;
  settingsChanged();
}

void ConfigurableJoint::setAngularMotion(ConfigurableJointMotion x, ConfigurableJointMotion y,
                                         ConfigurableJointMotion z) {
  angularXMotion_ = x, angularYMotion_ = y, angularZMotion_ = z;
  settingsChanged();
}

void ConfigurableJoint::setLinearLimit(const SoftJointLimit& limit) {
  linearLimit_ = limit;
  settingsChanged();
}

void ConfigurableJoint::setAngularLimits(const SoftJointLimit& lowX, const SoftJointLimit& highX,
                                         const SoftJointLimit& y, const SoftJointLimit& z) {
  lowAngularXLimit_ = lowX, highAngularXLimit_ = highX, angularYLimit_ = y, angularZLimit_ = z;
  settingsChanged();
}

void ConfigurableJoint::setTargetPosition(const Vec3& metres) {
  targetPosition_ = metres;
  settingsChanged();
}

void ConfigurableJoint::setDrives(const JointDrive& x, const JointDrive& y, const JointDrive& z) {
  xDrive_ = x, yDrive_ = y, zDrive_ = z;
  settingsChanged();
}

JointFrame ConfigurableJoint::frame() const {
  JointFrame f;
  // Only the size of the limit counts: -0.5 gives the same range as 0.5, half a metre either way.
  float l = std::abs(linearLimit_.limit);
  const ConfigurableJointMotion linear[3] = {xMotion_, yMotion_, zMotion_};
  const JointDrive* drives[3] = {&xDrive_, &yDrive_, &zDrive_};
  for (int i = 0; i < 3; ++i) {
    f.linear[i] = axisOf(linear[i], -l, l);
    // The drive is copied whatever the axis's motion is, and the target is not clamped to the
    // limits here.
    f.linear[i].stiffness = drives[i]->positionSpring;
    f.linear[i].damping = drives[i]->positionDamper;
    f.linear[i].target = targetPosition_[i];
  }
  // X alone has independent low and high limits, so its range may be lopsided: -20 and 60 degrees
  // become about -0.349 and 1.047 radians. The angular axes receive no drive values and keep the
  // JointFrame defaults.
  f.angular[0] = axisOf(angularXMotion_, lowAngularXLimit_.limit * kRadPerDeg, highAngularXLimit_.limit * kRadPerDeg);
  float y = std::abs(angularYLimit_.limit) * kRadPerDeg, z = std::abs(angularZLimit_.limit) * kRadPerDeg;
  f.angular[1] = axisOf(angularYMotion_, -y, y);
  f.angular[2] = axisOf(angularZMotion_, -z, z);
  return f;
}

}  // namespace tf
