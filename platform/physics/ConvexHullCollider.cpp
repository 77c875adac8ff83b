/*
 * Reflects the hull's point cloud on top of Collider's own fields.
 */
#include "platform/physics/ConvexHullCollider.h"

#include "platform/core/Describe.h"

namespace tf {

void ConvexHullCollider::describe(ClassBuilder<ConvexHullCollider>& c) { c.inherit<Collider>().TF_FIELD(points_); }

}  // namespace tf
