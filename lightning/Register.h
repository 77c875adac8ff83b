#pragma once

namespace tf {

class Runtime;

// Adds the lightning effect's component types under the names the scenes use.
void registerLightning(Runtime& runtime);

}  // namespace tf
