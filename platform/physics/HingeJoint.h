#pragma once
#include "platform/physics/Joint.h"
#include "platform/physics/JointTypes.h"

namespace tf {

// Turns freely about `axis` through `anchor`, optionally between limits and pulled
// by a spring towards an angle (degrees from the rest pose).
class HingeJoint : public Joint {
 public:
  static void describe(ClassBuilder<HingeJoint>& c) {
    describeJoint(c);
    c.field("useLimits", &HingeJoint::useLimits_)
        .field("limits", &HingeJoint::limits_)
        .field("useSpring", &HingeJoint::useSpring_)
        .field("spring", &HingeJoint::spring_);
  }
  bool useLimits() const { return useLimits_; }
  const JointLimits& limits() const { return limits_; }
  void setLimits(bool use, const JointLimits& limits);
  bool useSpring() const { return useSpring_; }
  const JointSpring& spring() const { return spring_; }
  void setSpring(bool use, const JointSpring& spring);

  JointFrame frame() const override;

 private:
  bool useLimits_ = false;
  JointLimits limits_;
  bool useSpring_ = false;
  JointSpring spring_;
};

}  // namespace tf
