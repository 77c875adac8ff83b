#pragma once
#include <string>

#include "platform/core/JsonFwd.h"

namespace tf {

class Runtime;

// How many contact manifolds and collision algorithms each scene's world keeps in its
// pools. Bullet fills a pool when the world is made, so its size is memory paid up
// front; pairs beyond it are allocated one by one and still collide. A level meets a few
// dozen pairs at once, far below Bullet's default of 4096 (about 4 MiB a world).
struct PhysicsPools {
  int contactManifolds = 256;
  int collisionAlgorithms = 256;
};

// The runtime's pool sizes (the defaults until settings name others).
PhysicsPools& physicsPools(Runtime& runtime);

// Reads "physicsPools" of the settings object `settings` (from `file`), when present, into
// the runtime's sizes; a size that is not a positive whole number is a ContentError.
void readPhysicsPools(Runtime& runtime, const Json& settings, const std::string& file);

}  // namespace tf
