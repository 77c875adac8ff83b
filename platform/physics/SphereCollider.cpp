/*
 * Registers the sphere's radius for reflection alongside the fields inherited from Collider.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Describe.h"

namespace tf {

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) { c.inherit<Collider>().TF_FIELD(radius_); }

}  // namespace tf
