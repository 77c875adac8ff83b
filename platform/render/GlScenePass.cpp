/*
 * Turns the scene's cameras, lights and mesh renderers into a plan, then issues the GL calls for
 * it. planScene must run first: it fills look_, casters_, items_ and views_, which drawScene
 * reads, drawing the shadow map before the views that sample it. Plan items point at renderers,
 * meshes and materials instead of copying them, so these must stay in place until drawing ends.
 * The frustum_ planes are shared scratch, set anew before each culling round. Within a view the
 * order is opaque meshes, sky, transparent meshes, particles and texts, and program_ remembers the
 * lit program in use between draws.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorSpace.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"

namespace tf {

// The 3D picture: first planned (the sun's shadow casters and each camera's meshes,
// culled, sorted and placed), then drawn from the plan.

namespace {

constexpr float kShadowDistance = 60;  // metres of the view that get sun shadows
const Material kDefaultMaterial{};

}  // namespace

// Gathers the look before the shadows, because planShadows needs the sun it picks. Cameras are
// drawn in rising depth, so a higher depth lands on top where viewports overlap. Only the main
// camera shapes the shadow map, which all views then share.
void GlRenderer::planScene(Scene& scene, RenderWorld& world) {
  look_ = Look{};
  gatherLook(world, look_);
  cameras_.assign(world.cameras.begin(), world.cameras.end());
  // Insertion sort: stable like std::stable_sort, without its scratch buffer (a few cameras at most).
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
      std::swap(cameras_[j], cameras_[j - 1]);
  casters_.clear();
  if (Camera* main = Camera::main(scene)) {
    PixelSize s = targets_.sceneSize();
    // The floor of 0.01 keeps an empty viewport from dividing by zero.
    float aspect =
        (s.width * std::max(main->viewportRect.z, 0.01f)) / (s.height * std::max(main->viewportRect.w, 0.01f));
    planShadows(world, *main, aspect);
  }
  views_.clear();
  items_.clear();
  for (Camera* camera : cameras_) planView(world, *camera);
}

void GlRenderer::gatherLook(RenderWorld& world, Look& look) const {
  const RenderSettings& s = world.settings.empty() ? *fallbackSettings_ : *world.settings.front();
  look.skyTop = linearRgb(s.skyTopColor);
  look.skyHorizon = linearRgb(s.skyHorizonColor);
  look.skyGround = linearRgb(s.skyGroundColor);
  look.ambientSky = linearRgb(s.ambientColor);
  look.ambientGround = look.ambientSky * 0.45f + look.skyGround * 0.15f;
  look.fog = Vec4(static_cast<float>(s.fogMode), std::max(s.fogDensity, 0.f), s.fogStart, s.fogEnd);
  look.fogColor = linearRgb(s.fogColor);
  look.sun = nullptr;
  for (Light* l : world.lights)
    if (l->type == LightType::Directional && (!look.sun || (l->shadows && !look.sun->shadows))) look.sun = l;
  // Without a sun the black colour cancels every sun term in the shaders, so its direction no
  // longer matters.
  look.sunColor = Vec3(0);
  look.shadowsOn = false;
  if (look.sun) {
    look.sunDir = look.sun->direction();
    look.sunColor = linearRgb(look.sun->color) * std::max(look.sun->intensity, 0.f);
  }
}

// A renderer's own materials take precedence over the model's. Submeshes beyond the list share its
// last material: with two materials, submesh 3 uses index 1. An empty slot gives the default
// material, not the model's.
const Material& GlRenderer::materialFor(MeshRenderer& r, const Mesh& mesh, size_t submesh) const {
  if (!r.materials.empty()) {
    const Material* m = r.drawMaterial(std::min(submesh, r.materials.size() - 1));
    return m ? *m : kDefaultMaterial;
  }
  int model = mesh.submeshes[submesh].modelMaterial;
  if (model >= 0 && model < static_cast<int>(mesh.modelMaterials.size())) return mesh.modelMaterials[model];
  return kDefaultMaterial;
}

// Fits an orthographic box along the sun's direction around the first part of the camera's view
// and collects the casters inside it. Returning early leaves shadowsOn false, which skips the
// shadow pass and selects shader variants without a shadow lookup.
void GlRenderer::planShadows(RenderWorld& world, const Camera& camera, float aspect) {
  Look& look = look_;
  if (!look.sun || !look.sun->shadows || targets_.shadowSize() <= 0) return;
  const Transform& ct = camera.transform();
  float distance = std::min(camera.farClipPlane, kShadowDistance);
  Vec3 forward = ct.rotation() * Vec3(0, 0, -1);
  Vec3 centre = ct.position() + forward * (distance * 0.5f);
  float halfHeight = distance * std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) * 0.5f);
  // This reaches from the middle of the view slice to a far corner, so a sphere of this radius
  // holds the whole slice. It does not depend on where the camera looks, so the texel size stays
  // constant while it turns. For 60 m, a 60 degree field and aspect 16:9 it is about 76.8 m.
  float radius = glm::length(Vec3(halfHeight * aspect, halfHeight, distance * 0.5f));
  Vec3 dir = look.sunDir;
  // lookAt breaks down when up is parallel to the direction, so a nearly vertical sun takes
  // another axis.
  Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Mat4 lightView = glm::lookAt(Vec3(0), dir, up);
  // Whole texels in light space, so shadows stand still while the camera moves.
  float texel = 2 * radius / static_cast<float>(targets_.shadowSize());
  Vec3 c = Vec3(lightView * Vec4(centre, 1));
  // With a radius of 64 m and a 1024 texel map a texel is 0.125 m, and c.x = 10.3 snaps to 10.25.
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // Casters up to 100 m towards the sun still throw their shadow into view.
  Mat4 proj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, -c.z - radius - 100, -c.z + radius);
  lightViewProj_ = proj * lightView;
  setCullVolume(lightViewProj_);  // casters outside the shadow map's box throw nothing into it
  for (MeshRenderer* r : world.renderers) {
    if (!r->castShadows) continue;
    const auto& mesh = r->currentMesh();
    if (!mesh || mesh->indices.empty()) continue;
    Mat4 model = r->transform().localToWorld();
    if (!inView(*mesh, model)) continue;
    for (size_t i = 0; i < mesh->submeshes.size(); ++i) {
      const Material& m = materialFor(*r, *mesh, i);
      // Transparent submeshes throw no shadow. The distance stays 0 because casters are not
      // sorted.
      if (!m.transparent) casters_.push_back({r, &mesh, i, &m, model, 0});
    }
  }
  // Maps clip space from -1..1 to the 0..1 of texture coordinates and depth: scaling gives
  // -0.5..0.5, then the shift adds 0.5.
  Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  look.shadowMatrix = bias * lightViewProj_;
  look.shadowTexel = 1.f / static_cast<float>(targets_.shadowSize());
  // A texel here is a length in world units, so the offset along the normal grows with coarser
  // maps: 0.125 m gives 0.1875 m.
  look.normalBias = texel * 1.5f;
  look.shadowsOn = true;
}

// Works out one camera's viewport, matrices, point lights and draw ranges. It appends to items_
// and stores indices, because pointers would break when the vector grows for the next camera.
void GlRenderer::planView(RenderWorld& world, Camera& camera) {
  PixelSize scene = targets_.sceneSize();
  const Vec4& rect = camera.viewportRect;
  View v{};
  v.camera = &camera;
  v.x = static_cast<int>(std::lround(std::clamp(rect.x, 0.f, 1.f) * scene.width));
  v.y = static_cast<int>(std::lround(std::clamp(rect.y, 0.f, 1.f) * scene.height));
  // At least one pixel each way, which also keeps the aspect ratio finite.
  v.width = std::max(1, static_cast<int>(std::lround(std::clamp(rect.z, 0.f, 1.f) * scene.width)));
  v.height = std::max(1, static_cast<int>(std::lround(std::clamp(rect.w, 0.f, 1.f) * scene.height)));
  float aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
  Mat4 view = camera.viewMatrix();
  v.viewProj = camera.projectionMatrix(aspect) * view;
  setCullVolume(v.viewProj);
  v.position = camera.transform().position();
  Mat4 camWorld = glm::inverse(view);
  // The columns of the inverse view matrix are the camera's axes in world space.
  v.right = Vec3(camWorld[0]);
  v.up = Vec3(camWorld[1]);

  // The point lights nearest the camera.
  points_.clear();
  for (Light* l : world.lights)
    if (l->type == LightType::Point && l->range > 0 && l->intensity > 0)
      points_.emplace_back(glm::distance(l->transform().position(), v.position) - l->range, l);
  std::sort(points_.begin(), points_.end(), [](auto& a, auto& b) { return a.first < b.first; });
  v.pointCount = std::min(static_cast<int>(points_.size()), kMaxPointLights);
  for (int i = 0; i < v.pointCount; ++i) {
    Light* l = points_[i].second;
    v.pointPosRange[i] = Vec4(l->transform().position(), l->range);
    v.pointColor[i] = linearRgb(l->color) * l->intensity;
  }

  // Opaque submeshes first, then the transparent ones, each kept as a range of items_.
  auto gather = [&](bool transparent) {
    for (MeshRenderer* r : world.renderers) {
      const auto& mesh = r->currentMesh();
      if (!mesh || mesh->indices.empty()) continue;
      Mat4 model = r->transform().localToWorld();
      if (!inView(*mesh, model)) continue;
      // Measured to the object's origin, not its bounds, so all submeshes of a renderer get the
      // same distance.
      float distance = glm::distance(Vec3(model[3]), v.position);
      for (size_t i = 0; i < mesh->submeshes.size(); ++i) {
        const Material& m = materialFor(*r, *mesh, i);
        if (m.transparent == transparent) items_.push_back({r, &mesh, i, &m, model, distance});
      }
    }
  };
  v.opaqueBegin = items_.size();
  gather(false);
  // The two ranges share this boundary, so the opaque gather must finish before the transparent
  // one starts.
  v.opaqueEnd = v.transparentBegin = items_.size();
  gather(true);
  v.transparentEnd = items_.size();
  views_.push_back(v);
}

void GlRenderer::drawScene(RenderWorld& world) {
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFbo());
  glViewport(0, 0, targets_.sceneSize().width, targets_.sceneSize().height);
  // glClear obeys the scissor box and the depth mask, so both are reset first to clear the whole
  // target, including areas no viewport covers.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (look_.shadowsOn) drawShadows();
  for (const View& view : views_) drawView(world, view);
}

void GlRenderer::drawShadows() {
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.shadowFbo());
  glViewport(0, 0, targets_.shadowSize(), targets_.shadowSize());
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Both sides of each triangle cast, so open or mirrored meshes need no special case here.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more on steep slopes, so surfaces do not shadow
  // themselves.
  glPolygonOffset(1.5f, 3.f);
  glUseProgram(shadowProgram_);
  glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, &lightViewProj_[0][0]);
  const MeshRenderer* bound = nullptr;
  for (const DrawItem& item : casters_) {
    if (item.renderer != bound) {  // a renderer's submeshes follow each other
      glUniformMatrix4fv(shadowModel_, 1, GL_FALSE, &item.model[0][0]);
      // The mesh lookup may upload and unbind the vertex array, so it has to finish before this
      // bind.
      glBindVertexArray(resources_->mesh(*item.mesh).vao);
      bound = item.renderer;
    }
    const SubMesh& sub = (*item.mesh)->submeshes[item.submesh];
    // With an index buffer bound the last argument is a byte offset: firstIndex 300 becomes 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)));
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Switches to the program for a variant, skipping the work when it is already current. If the
// variant does not build, program_ stays null and drawMesh skips the item; only the first failure
// is logged.
void GlRenderer::useLitProgram(const LitVariant& variant, const View& view) {
  uint32_t key = variant.key();
  if (program_ && programKey_ == key) return;
  std::string error;
  LitProgram* p = lit_->get(variant, &error);
  if (!p) {
    if (!litFailed_) runtime_.log().write("Renderer: a lit shader variant does not build: " + error);
    litFailed_ = true;
    program_ = nullptr;
    return;
  }
  program_ = p;
  programKey_ = key;
  glUseProgram(p->program);
  // Uniform values stay with their program object, so returning to a program within the same view
  // needs no second upload.
  if (p->pass == viewNumber_) return;
  // What every draw of this view shares, once per program and view.
  p->pass = viewNumber_;
  const Look& look = look_;
  glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, &view.viewProj[0][0]);
  glUniform3fv(p->cameraPos, 1, &view.position.x);
  glUniform3fv(p->sunDir, 1, &look.sunDir.x);
  glUniform3fv(p->sunColor, 1, &look.sunColor.x);
  glUniformMatrix4fv(p->shadowMatrix, 1, GL_FALSE, &look.shadowMatrix[0][0]);
  glUniform1f(p->shadowTexel, look.shadowTexel);
  glUniform1f(p->normalBias, look.normalBias);
  glUniform3fv(p->ambientSky, 1, &look.ambientSky.x);
  glUniform3fv(p->ambientGround, 1, &look.ambientGround.x);
  glUniform4fv(p->fog, 1, &look.fog.x);
  glUniform3fv(p->fogColor, 1, &look.fogColor.x);
  glUniform1i(p->texture, 0);
  glUniform1i(p->shadowMap, 1);
  glUniform1i(p->pointCount, view.pointCount);
  if (view.pointCount > 0) {
    glUniform4fv(p->pointPosRange, view.pointCount, &view.pointPosRange[0].x);
    glUniform3fv(p->pointColor, view.pointCount, &view.pointColor[0].x);
  }
}

void GlRenderer::drawMesh(const DrawItem& item, const View& view) {
  const Material& m = *item.material;
  LitVariant variant;
  variant.lit = m.lit;
  variant.fog = static_cast<int>(look_.fog.x);
  variant.pointLights = view.pointCount > 0;
  // Zero taps picks a variant without a shadow lookup, for a renderer that receives none as well
  // as for a scene without shadows.
  variant.shadowTaps = look_.shadowsOn && item.renderer->receiveShadows ? qualitySettings(quality_).shadowFilterWidth : 0;
  useLitProgram(variant, view);
  if (!program_) return;
  const LitProgram& p = *program_;
  glm::mat3 linearPart(item.model);
  // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 scales
  // the normal's x by 0.5.
  glm::mat3 normal = glm::transpose(glm::inverse(linearPart));
  // A mirroring scale turns the triangles' winding around.
  glFrontFace(glm::determinant(linearPart) < 0 ? GL_CW : GL_CCW);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, &item.model[0][0]);
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &normal[0][0]);
  glUniform4f(p.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
  Vec4 color = linearRgba(m.color);
  glUniform4fv(p.color, 1, &color.x);
  glUniform1f(p.smoothness, std::clamp(m.smoothness, 0.f, 1.f));
  // Unit 0 must be active before the texture lookup, because an upload binds to the active unit
  // and would otherwise replace the shadow map on unit 1.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resources_->texture(m.mainTexture.shared(), true));
  glBindVertexArray(resources_->mesh(*item.mesh).vao);
  const SubMesh& sub = (*item.mesh)->submeshes[item.submesh];
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)));
}

void GlRenderer::setCullVolume(const Mat4& viewProj) {
  // The six planes of the volume (Gribb and Hartmann), normals pointing in.
  Mat4 m = glm::transpose(viewProj);
  frustum_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  // Unit normals make plane distances world lengths, which inView compares with a radius.
  for (auto& plane : frustum_) plane /= glm::length(Vec3(plane));
}

// Tests a sphere around the mesh's box against each plane. The largest axis scale is applied to
// the radius: a box from -1 to 1 at scale 2 gets about 3.46. A sphere near a corner can pass while
// lying outside, which only costs a draw.
bool GlRenderer::inView(const Mesh& mesh, const Mat4& model) const {
  Vec3 centre = Vec3(model * Vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1));
  float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  float radius = glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f * scale;
  for (const Vec4& plane : frustum_)
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

void GlRenderer::drawSky(const Mat4& invViewProj) {
  // Drawn after the opaque meshes at the far plane, so only the pixels nothing covers are shaded.
  const Look& look = look_;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(skyProgram_);
  glUniformMatrix4fv(skyInvViewProj_, 1, GL_FALSE, &invViewProj[0][0]);
  glUniform3fv(skyTop_, 1, &look.skyTop.x);
  glUniform3fv(skyHorizon_, 1, &look.skyHorizon.x);
  glUniform3fv(skyGround_, 1, &look.skyGround.x);
  glUniform3fv(skySunDir_, 1, &look.sunDir.x);
  glUniform3fv(skySunColor_, 1, &look.sunColor.x);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void GlRenderer::drawView(RenderWorld& world, const View& view) {
  Camera& camera = *view.camera;
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFbo());
  glViewport(view.x, view.y, view.width, view.height);
  glScissor(view.x, view.y, view.width, view.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == CameraClear::SolidColor) {
    const Color& bg = camera.backgroundColor;
    // Used without conversion to linear, since the target holds gamma-encoded colour and a clear
    // passes through no shader.
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // Depth is cleared even when colour is kept, so this camera draws over earlier ones.
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  // A new number makes each lit program reload its per-view uniforms on first use.
  ++viewNumber_;
  // The shadow and sky passes call glUseProgram themselves, so the remembered program no longer
  // matches the GL state.
  program_ = nullptr;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, targets_.shadowTexture());

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Nearest first, so the depth test spares the shading of what is hidden behind.
  auto first = items_.begin();
  // Sorting stays inside the view's own range, so the indices of other views remain valid.
  std::sort(first + view.opaqueBegin, first + view.opaqueEnd, [](auto& a, auto& b) { return a.distance < b.distance; });
  for (size_t i = view.opaqueBegin; i < view.opaqueEnd; ++i) drawMesh(items_[i], view);
  glBindVertexArray(0);
  if (camera.clearFlags == CameraClear::Sky) {
    drawSky(glm::inverse(view.viewProj));
    program_ = nullptr;
  }
  if (view.transparentEnd > view.transparentBegin) {
    // Farthest first, because blending depends on what is already there. Depth is tested but not
    // written, so transparent surfaces do not cut each other out.
    std::sort(first + view.transparentBegin, first + view.transparentEnd,
              [](auto& a, auto& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (size_t i = view.transparentBegin; i < view.transparentEnd; ++i) {
      // Additive materials keep the full background and add to it; the others replace part of it
      // by their alpha.
      glBlendFunc(GL_SRC_ALPHA, items_[i].material->additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      drawMesh(items_[i], view);
    }
  }
  glBindVertexArray(0);
  // A mirrored mesh may have left the winding reversed.
  glFrontFace(GL_CCW);
  drawParticles(world, view);
  drawTexts(world, view);
  // Later clears need depth writes on and the scissor off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace tf
