/*
 * Reflects the box's edge lengths on top of Collider's own fields.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Describe.h"

namespace tf {

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) { c.inherit<Collider>().TF_FIELD(size_); }

}  // namespace tf
