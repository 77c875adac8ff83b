#pragma once
// Records and enumerations shared by the joints; units are metres and degrees.
#include "platform/core/EnumNames.h"
#include "platform/core/FieldInfo.h"

namespace tf {

enum class ConfigurableJointMotion { Locked, Limited, Free };

// Hinge travel, degrees from the pose at creation.
struct JointLimits {
  TF_RECORD(JointLimits);
  float min = 0;
  float max = 0;
};

// Hinge spring towards targetPosition (degrees); spring in N·m/rad, damper in N·m·s/rad.
struct JointSpring {
  TF_RECORD(JointSpring);
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;
};

// A symmetric limit: metres for linear axes, degrees for angular ones.
struct SoftJointLimit {
  TF_RECORD(SoftJointLimit);
  float limit = 0;
};

// Spring-damper drive of one linear axis towards the target position; N/m and N·s/m.
struct JointDrive {
  TF_RECORD(JointDrive);
  float positionSpring = 0;
  float positionDamper = 0;
};

}  // namespace tf

TF_ENUM(tf::ConfigurableJointMotion, "Locked", "Limited", "Free");
