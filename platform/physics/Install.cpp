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
  TypeRegistry& types = runtime.types();
  types.add<RigidBody>("RigidBody");
  types.add<Collider>("Collider");
  types.add<BoxCollider>("BoxCollider");
  types.add<SphereCollider>("SphereCollider");
  types.add<CapsuleCollider>("CapsuleCollider");
  types.add<CylinderCollider>("CylinderCollider");
  types.add<MeshCollider>("MeshCollider");
  types.add<ConvexHullCollider>("ConvexHullCollider");
  types.add<Joint>("Joint");
  types.add<HingeJoint>("HingeJoint");
  types.add<ConfigurableJoint>("ConfigurableJoint");
  Physics::layers(runtime);
  runtime.addSystem(std::make_unique<PhysicsSystem>());
}

}  // namespace tf
