#pragma once

namespace tf {

class Runtime;

// Adds the showcase scenes' component types (the camera tour and the ticker).
void registerShowcase(Runtime& runtime);

}  // namespace tf
