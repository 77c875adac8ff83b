/*
 * Turns live particles and text meshes into quads and sends them through the shared sprite batch.
 * Both passes set up the same program for the current view, choose texture and blending, fill the
 * batch and flush it. Particle systems take one batch each, while all texts share one because they
 * share the font texture.
 */
#include <algorithm>

#include "platform/content/ContentFiles.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/render/ColorSpace.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextMesh.h"

namespace tf {

// The renderer's camera-facing and world-placed quads: particles and text, drawn
// after the meshes of each camera.

void GlRenderer::useSpriteProgram(const View& view) {
  // Uniform calls write to the program in use, so it has to be selected first.
  glUseProgram(spriteProgram_);
  glUniformMatrix4fv(spriteViewProj_, 1, GL_FALSE, &view.viewProj[0][0]);
  glUniform1i(spriteTexture_, 0);
  glUniform3fv(spriteCameraPos_, 1, &view.position.x);
  glUniform4fv(spriteFog_, 1, &look_.fog.x);
  glUniform3fv(spriteFogColor_, 1, &look_.fogColor.x);
  glUniform1i(spriteAdditive_, 0);
  glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::drawParticles(RenderWorld& world, const View& view) {
  if (world.particleSystems.empty()) return;
  // Holds pairs of distance to the camera and index into particleSystems; systems with no live
  // particles are left out.
  systemOrder_.clear();
  for (size_t i = 0; i < world.particleSystems.size(); ++i)
    if (world.particleSystems[i]->aliveCount() > 0)
      systemOrder_.emplace_back(glm::distance(world.particleSystems[i]->transform().position(), view.position), i);
  if (systemOrder_.empty()) return;
  // Farthest first, so that nearer systems blend over those behind them. The order is by system
  // position; particles inside a system are drawn as they are stored.
  std::sort(systemOrder_.begin(), systemOrder_.end(), [](auto& a, auto& b) { return a.first > b.first; });
  useSpriteProgram(view);
  glEnable(GL_BLEND);
  // Particles are tested against the depth of the meshes but write none, so they do not cut holes
  // in each other.
  glDepthMask(GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  for (auto& [distance, index] : systemOrder_) {
    ParticleSystem& ps = *world.particleSystems[index];
    // Additive systems add their light to the picture; the others cover it in proportion to alpha.
    glBlendFunc(GL_SRC_ALPHA, ps.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glUniform1i(spriteAdditive_, ps.additive ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, ps.texture ? resources_->texture(ps.texture.shared(), true) : resources_->softSpot());
    sprites_->begin();
    for (auto& p : ps.particles()) {
      // Half the size along the camera's right and up axes makes the quad face the viewer. A size
      // of 2 puts the edges 1 unit from the centre.
      Vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
      Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
      sprites_->quad(corners, {0, 0}, {1, 1}, linearRgba(p.color));
    }
    sprites_->flush();
  }
}

void GlRenderer::drawTexts(RenderWorld& world, const View& view) {
  if (world.texts.empty()) return;
  if (!fontTried_) {
    // Set before the attempt, so a missing font is searched for and logged once, not on every
    // frame.
    fontTried_ = true;
    const ContentConfig* cfg = runtime_.service<ContentConfig>();
    auto bytes = findFontFile(cfg ? cfg->root : "content");
    std::string error;
    if (bytes) font_ = FontAtlas::fromTrueType(*bytes, &error);
    if (font_)
      fontTexture_ = uploadTexture(font_->image(), false, true);
    else
      runtime_.log().write("Renderer: no DejaVu font found; world-space text is not drawn");
  }
  if (!font_) return;
  useSpriteProgram(view);
  glUniform1i(spriteAdditive_, 0);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sprites_->begin();
  for (TextMesh* t : world.texts) {
    if (t->text.empty()) continue;
    glyphs_.clear();
    // The layout takes the alignment as -1 for left, 0 for centre and 1 for right.
    int align = t->alignment == TextAlignment::Left ? -1 : t->alignment == TextAlignment::Center ? 0 : 1;
    font_->layout(t->text, align, glyphs_);
    Mat4 model = t->transform().localToWorld();
    Vec4 color = linearRgba(t->color);
    float s = t->characterSize;
    // Glyph boxes lie in the text's own plane at z 0. They are scaled by the character size first
    // and then placed by the object's matrix, so text turns with its object and not with the
    // camera.
    for (auto& g : glyphs_) {
      Vec3 corners[4] = {
          Vec3(model * Vec4(g.min.x * s, g.min.y * s, 0, 1)), Vec3(model * Vec4(g.max.x * s, g.min.y * s, 0, 1)),
          Vec3(model * Vec4(g.max.x * s, g.max.y * s, 0, 1)), Vec3(model * Vec4(g.min.x * s, g.max.y * s, 0, 1))};
      sprites_->quad(corners, g.uvMin, g.uvMax, color);
    }
  }
  sprites_->flush();
}

}  // namespace tf
