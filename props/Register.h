#pragma once

namespace tf {

class Runtime;

// The level props and the follow camera.
void registerProps(Runtime& runtime);

}  // namespace tf
