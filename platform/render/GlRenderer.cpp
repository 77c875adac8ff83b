#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorSpace.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"

namespace tf {

namespace {

constexpr float kShadowDistance = 60;  // metres of the view that get sun shadows
const Material kDefaultMaterial{};

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(Runtime& runtime, const DisplayOptions& options, std::string* error) {
  auto window = GlWindow::open(options, error);
  if (!window) return nullptr;
  std::unique_ptr<GlRenderer> r(new GlRenderer(runtime, std::move(window), options.mode, options.quality));
  if (!r->init(error)) return nullptr;
  return r;
}

GlRenderer::GlRenderer(Runtime& runtime, std::unique_ptr<GlWindow> window, DisplayMode mode, int quality)
    : runtime_(runtime), window_(std::move(window)), mode_(mode), quality_(clampQuality(quality)) {
  size_ = window_->drawableSize();
  window_->onResized([this](int w, int h) { onResize(w, h); });
}

GlRenderer::~GlRenderer() {
  window_->makeCurrent();
  sprites_.reset();
  resources_.reset();
  lit_.reset();
  glDeleteProgram(shadowProgram_);
  glDeleteProgram(skyProgram_);
  glDeleteProgram(spriteProgram_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteTextures(1, &fontTexture_);
}

bool GlRenderer::init(std::string* error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string(version).find("OpenGL ES 3") == std::string::npos) {
    if (error) *error = std::string("OpenGL ES 3.0 is needed; the driver offers ") + (version ? version : "nothing");
    return false;
  }
  std::string why;
  lit_ = std::make_unique<LitPrograms>();
  // The commonest variant is built now, so a driver that cannot build the lit shader fails here.
  if (lit_->get({true, 1, false, qualitySettings(quality_).shadowFilterWidth}, &why))
    shadowProgram_ = buildProgram(kShadowShader, &why);
  if (shadowProgram_) skyProgram_ = buildProgram(kSkyShader, &why);
  if (skyProgram_) spriteProgram_ = buildProgram(kSpriteShader, &why);
  if (!spriteProgram_) {
    if (error) *error = "shader: " + why;
    return false;
  }
  shadowModel_ = glGetUniformLocation(shadowProgram_, "u_model");
  shadowViewProj_ = glGetUniformLocation(shadowProgram_, "u_viewProj");
  skyInvViewProj_ = glGetUniformLocation(skyProgram_, "u_invViewProj");
  skyTop_ = glGetUniformLocation(skyProgram_, "u_top");
  skyHorizon_ = glGetUniformLocation(skyProgram_, "u_horizon");
  skyGround_ = glGetUniformLocation(skyProgram_, "u_ground");
  skySunDir_ = glGetUniformLocation(skyProgram_, "u_sunDir");
  skySunColor_ = glGetUniformLocation(skyProgram_, "u_sunColor");
  spriteViewProj_ = glGetUniformLocation(spriteProgram_, "u_viewProj");
  spriteTexture_ = glGetUniformLocation(spriteProgram_, "u_texture");
  spriteCameraPos_ = glGetUniformLocation(spriteProgram_, "u_cameraPos");
  spriteFog_ = glGetUniformLocation(spriteProgram_, "u_fog");
  spriteFogColor_ = glGetUniformLocation(spriteProgram_, "u_fogColor");
  spriteAdditive_ = glGetUniformLocation(spriteProgram_, "u_additive");
  glGenVertexArrays(1, &emptyVao_);
  fallbackSettings_ = std::make_unique<RenderSettings>();
  resources_ = std::make_unique<GlResources>();
  sprites_ = std::make_unique<GlSprites>();
  cameras_.reserve(8);
  transparent_.reserve(256);
  opaque_.reserve(1024);
  points_.reserve(32);
  systemOrder_.reserve(32);
  glyphs_.reserve(256);
  if (!targets_.ensure(size_, quality_, mode_ == DisplayMode::Windowed, error)) return false;
  return true;
}

void GlRenderer::setQuality(int level) {
  int q = clampQuality(level);
  if (q != level)
    runtime_.log().write("Renderer: quality " + std::to_string(level) + " is not a level; using " + std::to_string(q));
  quality_ = q;
}

void GlRenderer::onResize(int w, int h) {
  if (w > 0 && h > 0) size_ = {w, h};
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
  look.sunColor = Vec3(0);
  look.shadowsOn = false;
  if (look.sun) {
    look.sunDir = look.sun->direction();
    look.sunColor = linearRgb(look.sun->color) * std::max(look.sun->intensity, 0.f);
  }
}

void GlRenderer::shadowPass(RenderWorld& world, const Camera& camera, float aspect, Look& look) {
  if (!look.sun || !look.sun->shadows || targets_.shadowSize() <= 0) return;
  const Transform& ct = camera.transform();
  float distance = std::min(camera.farClipPlane, kShadowDistance);
  Vec3 forward = ct.rotation() * Vec3(0, 0, -1);
  Vec3 centre = ct.position() + forward * (distance * 0.5f);
  float halfHeight = distance * std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) * 0.5f);
  float radius = glm::length(Vec3(halfHeight * aspect, halfHeight, distance * 0.5f));
  Vec3 dir = look.sunDir;
  Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Mat4 lightView = glm::lookAt(Vec3(0), dir, up);
  // Whole texels in light space, so shadows stand still while the camera moves.
  float texel = 2 * radius / static_cast<float>(targets_.shadowSize());
  Vec3 c = Vec3(lightView * Vec4(centre, 1));
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // Casters up to 100 m towards the sun still throw their shadow into view.
  Mat4 proj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, -c.z - radius - 100, -c.z + radius);
  Mat4 lightViewProj = proj * lightView;
  setCullVolume(lightViewProj);  // casters outside the shadow map's box throw nothing into it

  glBindFramebuffer(GL_FRAMEBUFFER, targets_.shadowFbo());
  glViewport(0, 0, targets_.shadowSize(), targets_.shadowSize());
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.f);
  glUseProgram(shadowProgram_);
  glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, &lightViewProj[0][0]);
  for (MeshRenderer* r : world.renderers) {
    if (!r->castShadows) continue;
    const auto& mesh = r->currentMesh();
    if (!mesh || mesh->indices.empty()) continue;
    Mat4 model = r->transform().localToWorld();
    if (!inView(*mesh, model)) continue;
    glUniformMatrix4fv(shadowModel_, 1, GL_FALSE, &model[0][0]);
    const GpuMesh& gpu = resources_->mesh(mesh);
    glBindVertexArray(gpu.vao);
    for (size_t i = 0; i < mesh->submeshes.size(); ++i) {
      const Material& m = materialFor(*r, *mesh, i);
      if (m.transparent) continue;
      const SubMesh& sub = mesh->submeshes[i];
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)));
    }
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  look.shadowMatrix = bias * lightViewProj;
  look.shadowTexel = 1.f / static_cast<float>(targets_.shadowSize());
  look.normalBias = texel * 1.5f;
  look.shadowsOn = true;
}

const Material& GlRenderer::materialFor(MeshRenderer& r, const Mesh& mesh, size_t submesh) const {
  if (!r.materials.empty()) {
    const Material* m = r.drawMaterial(std::min(submesh, r.materials.size() - 1));
    return m ? *m : kDefaultMaterial;
  }
  int model = mesh.submeshes[submesh].modelMaterial;
  if (model >= 0 && model < static_cast<int>(mesh.modelMaterials.size())) return mesh.modelMaterials[model];
  return kDefaultMaterial;
}

void GlRenderer::useLitProgram(const LitVariant& variant) {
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
  if (p->pass == pass_) return;
  // What every draw of this camera pass shares, once per program and pass.
  p->pass = pass_;
  const Look& look = *passLook_;
  glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, &viewProj_[0][0]);
  glUniform3fv(p->cameraPos, 1, &cameraPos_.x);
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
  glUniform1i(p->pointCount, pointCount_);
  if (pointCount_ > 0) {
    glUniform4fv(p->pointPosRange, pointCount_, &pointPosRange_[0].x);
    glUniform3fv(p->pointColor, pointCount_, &pointColor_[0].x);
  }
}

void GlRenderer::drawMesh(MeshRenderer& r, size_t submesh, const Material& m) {
  LitVariant variant;
  variant.lit = m.lit;
  variant.fog = static_cast<int>(passLook_->fog.x);
  variant.pointLights = pointCount_ > 0;
  variant.shadowTaps = passLook_->shadowsOn && r.receiveShadows ? qualitySettings(quality_).shadowFilterWidth : 0;
  useLitProgram(variant);
  if (!program_) return;
  const LitProgram& p = *program_;
  const auto& mesh = r.currentMesh();
  Mat4 model = r.transform().localToWorld();
  glm::mat3 linearPart(model);
  glm::mat3 normal = glm::transpose(glm::inverse(linearPart));
  // A mirroring scale turns the triangles' winding around.
  glFrontFace(glm::determinant(linearPart) < 0 ? GL_CW : GL_CCW);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, &model[0][0]);
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &normal[0][0]);
  glUniform4f(p.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
  Vec4 color = linearRgba(m.color);
  glUniform4fv(p.color, 1, &color.x);
  glUniform1f(p.smoothness, std::clamp(m.smoothness, 0.f, 1.f));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resources_->texture(m.mainTexture.shared(), true));
  const GpuMesh& gpu = resources_->mesh(mesh);
  glBindVertexArray(gpu.vao);
  const SubMesh& sub = mesh->submeshes[submesh];
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)));
}

void GlRenderer::setCullVolume(const Mat4& viewProj) {
  // The six planes of the volume (Gribb and Hartmann), normals pointing in.
  Mat4 m = glm::transpose(viewProj);
  frustum_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (auto& plane : frustum_) plane /= glm::length(Vec3(plane));
}

bool GlRenderer::inView(const Mesh& mesh, const Mat4& model) const {
  Vec3 centre = Vec3(model * Vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1));
  float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  float radius = glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f * scale;
  for (const Vec4& plane : frustum_)
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

void GlRenderer::drawSky(const Mat4& invViewProj, const Look& look) {
  // Drawn after the opaque meshes at the far plane, so only the pixels nothing covers are shaded.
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

void GlRenderer::drawCamera(RenderWorld& world, Camera& camera, const Look& look) {
  PixelSize scene = targets_.sceneSize();
  const Vec4& rect = camera.viewportRect;
  int x = static_cast<int>(std::lround(std::clamp(rect.x, 0.f, 1.f) * scene.width));
  int y = static_cast<int>(std::lround(std::clamp(rect.y, 0.f, 1.f) * scene.height));
  int w = std::max(1, static_cast<int>(std::lround(std::clamp(rect.z, 0.f, 1.f) * scene.width)));
  int h = std::max(1, static_cast<int>(std::lround(std::clamp(rect.w, 0.f, 1.f) * scene.height)));
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFbo());
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  float aspect = static_cast<float>(w) / static_cast<float>(h);
  Mat4 view = camera.viewMatrix();
  Mat4 proj = camera.projectionMatrix(aspect);
  viewProj_ = proj * view;
  setCullVolume(viewProj_);
  cameraPos_ = camera.transform().position();
  Mat4 camWorld = glm::inverse(view);
  cameraRight_ = Vec3(camWorld[0]);
  cameraUp_ = Vec3(camWorld[1]);
  if (camera.clearFlags == CameraClear::SolidColor) {
    const Color& bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  ++pass_;
  passLook_ = &look;
  program_ = nullptr;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, targets_.shadowTexture());

  // The point lights nearest the camera.
  points_.clear();
  for (Light* l : world.lights)
    if (l->type == LightType::Point && l->range > 0 && l->intensity > 0)
      points_.emplace_back(glm::distance(l->transform().position(), cameraPos_) - l->range, l);
  std::sort(points_.begin(), points_.end(), [](auto& a, auto& b) { return a.first < b.first; });
  pointCount_ = std::min(static_cast<int>(points_.size()), kMaxPointLights);
  for (int i = 0; i < pointCount_; ++i) {
    Light* l = points_[i].second;
    pointPosRange_[i] = Vec4(l->transform().position(), l->range);
    pointColor_[i] = linearRgb(l->color) * l->intensity;
  }

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  transparent_.clear();
  opaque_.clear();
  for (MeshRenderer* r : world.renderers) {
    const auto& mesh = r->currentMesh();
    if (!mesh || mesh->indices.empty()) continue;
    if (!inView(*mesh, r->transform().localToWorld())) continue;
    float distance = glm::distance(r->transform().position(), cameraPos_);
    for (size_t i = 0; i < mesh->submeshes.size(); ++i)
      (materialFor(*r, *mesh, i).transparent ? transparent_ : opaque_).push_back({r, i, distance});
  }
  // Nearest first, so the depth test spares the shading of what is hidden behind.
  std::sort(opaque_.begin(), opaque_.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  for (auto& item : opaque_)
    drawMesh(*item.renderer, item.submesh, materialFor(*item.renderer, *item.renderer->currentMesh(), item.submesh));
  glBindVertexArray(0);
  if (camera.clearFlags == CameraClear::Sky) {
    drawSky(glm::inverse(viewProj_), look);
    program_ = nullptr;
  }
  if (!transparent_.empty()) {
    std::sort(transparent_.begin(), transparent_.end(), [](auto& a, auto& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (auto& item : transparent_) {
      const Material& m = materialFor(*item.renderer, *item.renderer->currentMesh(), item.submesh);
      glBlendFunc(GL_SRC_ALPHA, m.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      drawMesh(*item.renderer, item.submesh, m);
    }
  }
  glBindVertexArray(0);
  glFrontFace(GL_CCW);
  drawParticles(world, look);
  drawTexts(world, look);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::render(Scene& scene) {
  window_->makeCurrent();
  std::string error;
  if (!targets_.ensure(size_, quality_, mode_ == DisplayMode::Windowed, &error)) {
    if (!targetsFailed_) runtime_.log().write("Renderer: " + error);
    targetsFailed_ = true;
    return;
  }
  targetsFailed_ = false;
  RenderWorld& world = scene.extension<RenderWorld>();
  Look look;
  gatherLook(world, look);
  cameras_.assign(world.cameras.begin(), world.cameras.end());
  // Insertion sort: stable like std::stable_sort, without its scratch buffer (a few cameras at most).
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
      std::swap(cameras_[j], cameras_[j - 1]);

  glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFbo());
  glViewport(0, 0, targets_.sceneSize().width, targets_.sceneSize().height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (Camera* main = Camera::main(scene)) {
    PixelSize s = targets_.sceneSize();
    float aspect =
        (s.width * std::max(main->viewportRect.z, 0.01f)) / (s.height * std::max(main->viewportRect.w, 0.01f));
    shadowPass(world, *main, aspect, look);
  }
  for (Camera* camera : cameras_) drawCamera(world, *camera, look);
  targets_.composite();

  glBindFramebuffer(GL_FRAMEBUFFER, targets_.finalFbo());
  glViewport(0, 0, size_.width, size_.height);
  for (auto& overlay : overlays_) overlay(size_.width, size_.height);

  if (!targets_.intoWindow()) {
    PixelSize window = window_->drawableSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.finalFbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, window.width, window.height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  window_->swap();
  ++frames_;
  haveFrame_ = true;
  if (frames_ % 600 == 0) resources_->prune();
}

uintptr_t GlRenderer::overlayTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->image.empty()) return 0;
  window_->makeCurrent();
  return resources_->texture(texture, false);
}

Image GlRenderer::lastFrame() {
  Image image;
  if (!haveFrame_) return image;
  window_->makeCurrent();
  PixelSize s = targets_.finalSize();
  image.width = s.width;
  image.height = s.height;
  std::vector<uint8_t> raw(static_cast<size_t>(s.width) * s.height * 4);
  // In a window this reads its back buffer, which keeps the last frame after the swap on
  // Mesa; a driver that discards it gives whatever it holds.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.finalFbo());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  image.rgba.resize(raw.size());
  size_t row = static_cast<size_t>(s.width) * 4;
  for (int y = 0; y < s.height; ++y) std::copy_n(&raw[row * (s.height - 1 - y)], row, &image.rgba[row * y]);
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // a screenshot is opaque
  return image;
}

bool GlRenderer::saveScreenshot(const std::string& path, std::string* error) {
  Image image = lastFrame();
  if (image.empty()) {
    if (error) *error = "no frame has been drawn yet to write to " + path;
    return false;
  }
  return writePng(image, path, error);
}

}  // namespace tf
