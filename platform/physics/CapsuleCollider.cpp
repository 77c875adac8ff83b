/*
 * Reflects nothing for the capsule beyond what it inherits from AxialCollider.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Describe.h"

namespace tf {

void CapsuleCollider::describe(ClassBuilder<CapsuleCollider>& c) { c.inherit<AxialCollider>(); }

}  // namespace tf
