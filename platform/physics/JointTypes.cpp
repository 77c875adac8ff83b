/*
 * Each joint record hands its members to a Fields builder through chained TF_FIELD calls; the
 * functions convert no units and check no ranges.
 */
#include "platform/physics/JointTypes.h"

#include "platform/core/Describe.h"

namespace tf {

void JointLimits::describeRecord(Fields<JointLimits>& f) { f.TF_FIELD(min).TF_FIELD(max); }
void JointSpring::describeRecord(Fields<JointSpring>& f) { f.TF_FIELD(spring).TF_FIELD(damper).TF_FIELD(targetPosition); }
void SoftJointLimit::describeRecord(Fields<SoftJointLimit>& f) { f.TF_FIELD(limit); }
void JointDrive::describeRecord(Fields<JointDrive>& f) { f.TF_FIELD(positionSpring).TF_FIELD(positionDamper); }

}  // namespace tf
