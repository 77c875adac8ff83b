/*
 * Translates a planned frame into the values FrameState compares. recordScene() reads the look,
 * casters, views and draw items from the renderer's members, so planScene() has to have filled
 * them for the same frame; particles and texts come straight from the world. What can be seen goes
 * into one state and casters outside every view into the other, which lets the renderer treat a
 * change among those as less urgent. Whatever newly influences the picture has to be written here
 * too, or a frame could be taken for unchanged.
 */
#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorSpace.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextMesh.h"

namespace tf {

// Everything the 3D picture is drawn from, written down in a fixed order (the world's
// own lists, not the distance-sorted ones), so that two frames that would draw the same
// picture write the same state.

namespace {

void recordItem(FrameState& s, MeshRenderer* renderer, const Mesh* mesh, size_t submesh, const Mat4& model) {
  s.exact(renderer);
  s.exact(mesh);
  s.exact(submesh);
  s.placement(model);
}

}  // namespace

void GlRenderer::recordScene(RenderWorld& world, FrameState& s, FrameState& offView) {
  s.exact(static_cast<uint64_t>(quality_));
  // Width fills the upper half and height the lower, so 1280 x 720 and 720 x 1280 differ. The
  // 32-bit cast keeps the height out of the width's half.
  s.exact(static_cast<uint64_t>(size_.width) << 32 | static_cast<uint32_t>(size_.height));

  const Look& look = look_;
  for (const Vec3& c : {look.skyTop, look.skyHorizon, look.skyGround, look.ambientSky, look.fogColor, look.sunColor})
    s.measured(c, 1e-3f);
  s.measured(look.fog, 1e-3f);
  s.measured(look.sunDir, 1e-4f);
  s.exact(look.shadowsOn);
  if (look.shadowsOn) s.measured(Vec4(look.shadowMatrix[3]), 1e-5f);  // where the shadow map's box stands
  // A caster out of every view shows only by its shadow, if at all.
  inView_.clear();
  for (const DrawItem& item : items_) inView_.push_back(item.renderer);
  // binary_search below needs sorted input. A renderer with several submeshes or in several views
  // appears more than once, which does no harm.
  std::sort(inView_.begin(), inView_.end());
  for (const DrawItem& c : casters_) {
    bool seen = std::binary_search(inView_.begin(), inView_.end(), c.renderer);
    // A caster that comes into or leaves view moves from one state to the other, which changes the
    // length of both, so neither matches what was shown.
    recordItem(seen ? s : offView, c.renderer, c.mesh->get(), c.submesh, c.model);
  }

  for (const View& v : views_) {
    const Camera& camera = *v.camera;
    s.exact(&camera);
    s.exact(static_cast<uint64_t>(camera.clearFlags));
    // Each number gets 16 bits, so all must stay below 65536; the right half of a 1280 x 720
    // picture packs as 640, 0, 640, 720.
    s.exact(static_cast<uint64_t>(v.x) << 48 | static_cast<uint64_t>(v.y) << 32 | static_cast<uint64_t>(v.width) << 16 |
            static_cast<uint64_t>(v.height));
    s.placement(camera.transform().localToWorld());
    s.measured(Vec3(camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane), 1e-3f);
    s.color(Vec4(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1));
    // The count goes in as an exact value, so a light gained or lost is a change whatever its
    // colour or range.
    s.exact(static_cast<uint64_t>(v.pointCount));
    for (int i = 0; i < v.pointCount; ++i) {
      s.measured(v.pointPosRange[i], 5e-4f);
      s.measured(v.pointColor[i], 1e-3f);
    }
    // One pass covers the opaque and the transparent items, which relies on the view's transparent
    // range ending after its opaque one begins in items_.
    for (size_t i = v.opaqueBegin; i < v.transparentEnd; ++i) {
      const DrawItem& item = items_[i];
      recordItem(s, item.renderer, item.mesh->get(), item.submesh, item.model);
      const Material& m = *item.material;
      s.exact(m.mainTexture.get());
      // Four switches share one value, a bit each: a lit, transparent, shadow-receiving material
      // without additive blending gives 1 + 2 + 4 = 7.
      s.exact(static_cast<uint64_t>(m.lit) | static_cast<uint64_t>(m.transparent) << 1 |
              static_cast<uint64_t>(item.renderer->receiveShadows) << 2 | static_cast<uint64_t>(m.additive) << 3);
      s.color(linearRgba(m.color));
      s.measured(Vec4(m.textureScale, m.textureOffset), 1e-4f);
      s.measured(m.smoothness, 1e-3f);
    }
  }

  for (const ParticleSystem* ps : world.particleSystems) {
    // Written before the empty check, so a system whose last particle dies still registers as
    // changed. After that its texture and blending show nothing and are skipped.
    s.exact(static_cast<uint64_t>(ps->aliveCount()));
    if (ps->aliveCount() == 0) continue;
    s.exact(ps->texture.get());
    s.exact(ps->additive);
    for (const auto& p : ps->particles()) {
      // Size travels with the position and so shares its tolerance of half a millimetre.
      s.measured(Vec4(p.position, p.size), 5e-4f);
      s.color(Vec4(p.color.r, p.color.g, p.color.b, p.color.a));
    }
  }
  for (const TextMesh* t : world.texts) {
    // The contents are recorded rather than the object, so text edited in place is noticed.
    s.text(t->text);
    s.exact(static_cast<uint64_t>(t->alignment));
    s.placement(t->transform().localToWorld());
    s.measured(t->characterSize, 1e-4f);
    s.color(Vec4(t->color.r, t->color.g, t->color.b, t->color.a));
  }
}

}  // namespace tf
