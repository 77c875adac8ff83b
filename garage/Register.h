#pragma once

namespace tf {

class Runtime;

// Adds the rider outfit shop's component types (the catalogue, the six tile classes
// and the shop controller) under the names the scenes use.
void registerGarage(Runtime& runtime);

}  // namespace tf
