#pragma once

namespace tf {

class Runtime;

// Registers the physics components, provides the PhysicsLayers table and adds the
// system that steps each scene's world.
void installPhysics(Runtime& runtime);

}  // namespace tf
