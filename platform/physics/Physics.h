#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsPools.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/StepProfile.h"

namespace tf {

class Scene;
class Runtime;
class Collider;

// What game code asks of the physics world as a whole.
class Physics {
 public:
  static constexpr uint32_t kDefaultRaycastLayers = PhysicsLayers::kAllLayers;

  // The nearest non-trigger collider of the scene on layers in layerMask whose surface
  // the ray meets within maxDistance (metres) of origin. A collider that contains the
  // origin is not hit. `hit` is written only when something is hit.
  static bool raycast(Scene& scene, const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit);
  static bool raycast(Scene& scene, const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) {
    return raycast(scene, origin, direction, maxDistance, kDefaultRaycastLayers, hit);
  }

  // Phase times of the scene's last physics step; all zero before its first.
  static StepProfile lastStepProfile(const Scene& scene);

  // The pool sizes the scene's world was made with; zero while it has none (no collider yet).
  static PhysicsPools pooled(const Scene& scene);

  // The runtime's layer table and collision matrix (shared by every scene).
  static PhysicsLayers& layers(Runtime& runtime);
  static void ignoreLayerCollision(Runtime& runtime, int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(Runtime& runtime, int layerA, int layerB);
  // -1 when no layer has that name.
  static int nameToLayer(Runtime& runtime, const std::string& name);
  static uint32_t layerMask(Runtime& runtime, const std::vector<std::string>& names);

  // The two colliders stop (or start again) colliding and overlapping each other,
  // from the next step on. Like any per-collider state it ends when either collider
  // leaves the world (disabled, deactivated or destroyed).
  static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
};

}  // namespace tf
