#pragma once
#include "platform/render/Display.h"

namespace tf {

class Runtime;

// Registers the render components (Camera, MeshFilter, MeshRenderer, Light,
// ParticleSystem, TextMesh, RenderSettings) and the Material, Texture and Mesh
// loaders, opens the window (or the offscreen or null renderer) and provides the
// Renderer service. Window events (resize, fullscreen keys) come through the
// input module's SdlEvents when it was installed first. Throws std::runtime_error when a window or GLES 3.0 context
// cannot be had; headless never fails.
void installRender(Runtime& runtime, const DisplayOptions& options);

}  // namespace tf
