/*
 * Makes physics available to a runtime in one call: component types first, then the layer table,
 * then the stepping system.
 */
#include "platform/physics/Install.h"

#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace tf {

void installPhysics(Runtime& runtime) {
  // The abstract bases Collider and Joint are listed beside the concrete types. A new physics
  // component must be added here to be registered by this call.
  registerComponents<RigidBody, Collider, BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, MeshCollider,
                     ConvexHullCollider, Joint, HingeJoint, ConfigurableJoint>(runtime.types());
  Physics::layers(runtime);
  runtime.addSystem(std::make_unique<PhysicsSystem>());
}

}  // namespace tf
