/*
 * Forwards static calls to one of two owners: the scene's PhysicsWorld or the runtime's
 * PhysicsLayers. World calls look the world up without creating it and return false or zeros, or
 * do nothing, when it is absent. Layer calls go through layers(), which creates the table on first
 * use.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace tf {

bool Physics::raycast(Scene& scene, const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      RaycastHit& hit) {
  PhysicsWorld* world = scene.findExtension<PhysicsWorld>();
  return world && world->raycast(origin, direction, maxDistance, layerMask, hit);
}

StepProfile Physics::lastStepProfile(const Scene& scene) {
  PhysicsWorld* world = scene.findExtension<PhysicsWorld>();
  return world ? world->profile() : StepProfile{};
}

PhysicsPools Physics::pooled(const Scene& scene) {
  const PhysicsWorld* world = scene.findExtension<PhysicsWorld>();
  return world ? world->pooled() : PhysicsPools{0, 0};
}

PhysicsLayers& Physics::layers(Runtime& runtime) {
  if (auto* l = runtime.service<PhysicsLayers>()) return *l;
  return runtime.provide(std::make_unique<PhysicsLayers>());
}

void Physics::ignoreLayerCollision(Runtime& runtime, int a, int b, bool ignore) {
  // The matrix stores which layers collide, so the ignore flag is inverted here and in the getter.
  layers(runtime).setCollision(a, b, !ignore);
}

// An index outside 0..31 reads as ignored, since collides() returns false for it.
bool Physics::getIgnoreLayerCollision(Runtime& runtime, int a, int b) { return !layers(runtime).collides(a, b); }

int Physics::nameToLayer(Runtime& runtime, const std::string& name) {
  auto i = layers(runtime).indexOf(name);
  return i ? *i : -1;
}

uint32_t Physics::layerMask(Runtime& runtime, const std::vector<std::string>& names) {
  // Names that are not declared add no bit and are not reported here.
  return layers(runtime).mask(names);
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  PhysicsWorld* world = a.scene().findExtension<PhysicsWorld>();
  // Serials are local to a world, so a pair from two scenes cannot be recorded.
  if (!world || &a.scene() != &b.scene()) return;
  world->setIgnored(a, b, ignore);
}

}  // namespace tf
