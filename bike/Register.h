#pragma once

namespace tf {

class Runtime;

// Adds the bike's component types (and the rider's loadout) to the runtime's registry.
void registerBike(Runtime& runtime);

}  // namespace tf
