#pragma once
#include "platform/physics/Joint.h"
#include "platform/physics/JointTypes.h"

namespace tf {

// Turns freely about `axis` through `anchor`, optionally between limits and pulled
// by a spring towards an angle (degrees from the rest pose).
class HingeJoint : public Joint {
 public:
  TF_COMPONENT(HingeJoint);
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
