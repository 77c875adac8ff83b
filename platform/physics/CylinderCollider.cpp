/*
 * Reflects nothing for the cylinder beyond what it inherits from AxialCollider.
 */
#include "platform/physics/CylinderCollider.h"

#include "platform/core/Describe.h"

namespace tf {

void CylinderCollider::describe(ClassBuilder<CylinderCollider>& c) { c.inherit<AxialCollider>(); }

}  // namespace tf
