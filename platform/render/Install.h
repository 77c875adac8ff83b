#pragma once
#include "platform/core/Listen.h"
#include "platform/render/Display.h"

union SDL_Event;

namespace tf {

class Runtime;

// Registers the render components (Camera, MeshFilter, MeshRenderer, Light,
// ParticleSystem, TextMesh, RenderSettings) and the Material, Texture and Mesh
// loaders, opens the window (or the offscreen or null renderer) and provides the
// Renderer service. Window events (resize, fullscreen keys) come through `listen` (the
// app's event pump), else through an SDL event watch of the window's own. Throws
// std::runtime_error when a window or GLES 3.0 context cannot be had; headless never fails.
void installRender(Runtime& runtime, const DisplayOptions& options, const Listen<SDL_Event>& listen = {});

}  // namespace tf
