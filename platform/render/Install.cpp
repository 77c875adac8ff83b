/*
 * Wires rendering into a runtime: component types and asset loaders first, then one renderer
 * chosen by display mode, then the system that uses it. The renderer becomes a service before
 * RenderSystem is built, since that system is given a reference to it. When a GL renderer cannot
 * be created the call throws, with the types and loaders already registered.
 */
#include "platform/render/Install.h"

#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/GltfModel.h"
#include "platform/render/JointSpan.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextMesh.h"

namespace tf {

namespace {

// The length test comes first, as the subtraction would wrap for a string shorter than the suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Primitives are tried first, so a name makePrimitive knows never reaches the file loader. The
// suffix test is case-sensitive, so a name ending in .GLB gets the error.
std::shared_ptr<Mesh> loadMesh(Runtime& runtime, const std::string& name) {
  if (auto primitive = makePrimitive(name)) return primitive;
  if (endsWith(name, ".gltf") || endsWith(name, ".glb")) return loadGltfModel(runtime, name);
  std::string all;
  for (auto& n : primitiveNames()) all += (all.empty() ? "" : ", ") + n;
  throw std::runtime_error("mesh \"" + name + "\" is neither a primitive (" + all + ") nor a .gltf/.glb model");
}

}  // namespace

void installRender(Runtime& runtime, const DisplayOptions& options, const Listen<SDL_Event>& listen) {
  registerComponents<Camera, MeshFilter, MeshRenderer, Light, ParticleSystem, TextMesh, RenderSettings, JointSpan>(
      runtime.types());

  auto& assets = runtime.assets();
  // The loaders hold a reference to runtime, so they must not run after it is gone.
  assets.setLoader<Texture>("Texture", [&runtime](const std::string& p) { return loadTexture(runtime, p); });
  assets.setLoader<Material>("Material", [&runtime](const std::string& p) { return loadMaterial(runtime, p); });
  assets.setLoader<Mesh>("Mesh", [&runtime](const std::string& p) { return loadMesh(runtime, p); });

  std::unique_ptr<Renderer> renderer;
  if (options.mode == DisplayMode::Headless) {
    // Nothing is drawn, so no device has a say: a level left to it is the highest.
    int quality = options.quality == kQualityForDevice ? kQualityLevels - 1 : options.quality;
    renderer = std::make_unique<NullRenderer>(options.width, options.height, quality);
  } else {
    std::string error;
    auto gl = GlRenderer::create(runtime, options, &error);
    if (!gl)
      throw std::runtime_error(std::string(options.mode == DisplayMode::Offscreen ? "offscreen" : "windowed") +
                               " display: " + error);
    // Moving gl below passes on the pointer and leaves the renderer where it is, so the reference
    // the listener captures outlasts the move.
    GlWindow& window = gl->window();
    if (listen)
      listen([&window](const SDL_Event& e) { window.handleEvent(e); });
    else
      window.watchEvents();
    renderer = std::move(gl);
  }
  Renderer& r = runtime.provide<Renderer>(std::move(renderer));
  runtime.addSystem(std::make_unique<RenderSystem>(runtime, r));
}

}  // namespace tf
