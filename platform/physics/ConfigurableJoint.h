#pragma once
#include "platform/physics/Joint.h"
#include "platform/physics/JointTypes.h"

namespace tf {

// Each linear and angular axis of the joint frame (X = axis, Y = secondaryAxis) is
// locked, limited or free. Limited linear axes share linearLimit (metres either way);
// angular limits are degrees. The drives pull the connected body's anchor towards
// targetPosition, an offset from its rest place in the joint frame (metres); without
// a connected body this body is pulled against the world. Moving the target every
// frame is cheap.
class ConfigurableJoint : public Joint {
 public:
  TF_COMPONENT(ConfigurableJoint);

  Vec3 secondaryAxis() const override { return secondaryAxis_; }
  void setSecondaryAxis(const Vec3& axis);
  void setMotion(ConfigurableJointMotion x, ConfigurableJointMotion y, ConfigurableJointMotion z);
  void setAngularMotion(ConfigurableJointMotion x, ConfigurableJointMotion y, ConfigurableJointMotion z);
  void setLinearLimit(const SoftJointLimit& limit);
  void setAngularLimits(const SoftJointLimit& lowX, const SoftJointLimit& highX, const SoftJointLimit& y,
                        const SoftJointLimit& z);
  const Vec3& targetPosition() const { return targetPosition_; }
  void setTargetPosition(const Vec3& metres);
  void setDrives(const JointDrive& x, const JointDrive& y, const JointDrive& z);

  JointFrame frame() const override;

 private:
  Vec3 secondaryAxis_{0, 1, 0};
  ConfigurableJointMotion xMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion_ = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion_ = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit_;
  SoftJointLimit lowAngularXLimit_;
  SoftJointLimit highAngularXLimit_;
  SoftJointLimit angularYLimit_;
  SoftJointLimit angularZLimit_;
  Vec3 targetPosition_{0, 0, 0};
  JointDrive xDrive_, yDrive_, zDrive_;
};

}  // namespace tf
