#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/PhysicsWorld.h"

namespace tf {

void PhysicsSystem::physicsStep(Scene& scene, float dt) {
  // A scene without physics components has no world and costs nothing.
  if (PhysicsWorld* world = scene.findExtension<PhysicsWorld>()) world->step(dt);
}

void PhysicsSystem::sceneUnloading(Scene& scene) {
  if (PhysicsWorld* world = scene.findExtension<PhysicsWorld>()) world->close();
}

}  // namespace tf
