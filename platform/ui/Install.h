#pragma once

namespace tf {

class Runtime;

// Registers the UI components and the Sprite asset type, routes pointers from the
// event pump, and draws every canvas over the 3D picture when a renderer draws.
// Install after input and render.
void installUi(Runtime& runtime);

}  // namespace tf
