#pragma once
// Records and enumerations shared by the joints; units are metres and degrees.
#include "platform/core/FieldCodec.h"

namespace tf {

enum class ConfigurableJointMotion { Locked, Limited, Free };

// Hinge travel, degrees from the pose at creation.
struct JointLimits {
  float min = 0;
  float max = 0;
  static void describeRecord(Fields<JointLimits>& f) {
    f.field("min", &JointLimits::min).field("max", &JointLimits::max);
  }
};

// Hinge spring towards targetPosition (degrees); spring in N·m/rad, damper in N·m·s/rad.
struct JointSpring {
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;
  static void describeRecord(Fields<JointSpring>& f) {
    f.field("spring", &JointSpring::spring)
        .field("damper", &JointSpring::damper)
        .field("targetPosition", &JointSpring::targetPosition);
  }
};

// A symmetric limit: metres for linear axes, degrees for angular ones.
struct SoftJointLimit {
  float limit = 0;
  static void describeRecord(Fields<SoftJointLimit>& f) { f.field("limit", &SoftJointLimit::limit); }
};

// Spring-damper drive of one linear axis towards the target position; N/m and N·s/m.
struct JointDrive {
  float positionSpring = 0;
  float positionDamper = 0;
  static void describeRecord(Fields<JointDrive>& f) {
    f.field("positionSpring", &JointDrive::positionSpring).field("positionDamper", &JointDrive::positionDamper);
  }
};

}  // namespace tf

TF_ENUM(tf::ConfigurableJointMotion, "Locked", "Limited", "Free");
