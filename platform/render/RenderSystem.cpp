/*
 * Passes the frame's steps on: time to the scene's particle systems, drawing to the renderer.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Runtime.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void RenderSystem::advance(Scene& scene, float dt) {
  auto* world = scene.findExtension<RenderWorld>();
  if (!world) return;
  for (ParticleSystem* ps : world->particleSystems) ps->advance(dt, runtime_.random());
}

void RenderSystem::draw(Scene& scene) { renderer_.render(scene); }

void RenderSystem::sceneLoaded(Scene&) {
  // For a renderer that is not a GlRenderer the cast gives null and nothing happens.
  if (auto* gl = dynamic_cast<GlRenderer*>(&renderer_)) gl->releaseUnused();
}

}  // namespace tf
