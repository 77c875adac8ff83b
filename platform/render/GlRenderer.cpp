/*
 * Runs a frame from plan to screen and skips the work when the result would look the same.
 * render() plans the scene, records the plan, asks the overlays for fingerprints and compares all
 * of it with what was last shown. From that it either returns early, redraws the overlays over the
 * kept scene picture, or redraws the scene too. The shown states, generation, fingerprint and time
 * describe the picture on screen, so they change only when something is drawn. GL calls need the
 * window's context, which is why the entry points that use it make it current first.
 */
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
#include "platform/render/ResidentPages.h"

namespace tf {

namespace {
constexpr double kBackgroundRefresh = 0.25;  // s
}  // namespace

// The window comes first because the driver's strings and the shader builds need its context. If
// init() fails the half-built renderer is destroyed, which works because GL ignores deletion of
// the name 0.
std::unique_ptr<GlRenderer> GlRenderer::create(Runtime& runtime, const DisplayOptions& options, std::string* error) {
  auto window = GlWindow::open(options, error);
  if (!window) return nullptr;
  // Loading the driver (a software one most of all: its compiler's library is relocated
  // and its constructors run) touches much that is not touched again; the shaders built
  // next touch what they need.
  dropCleanFilePages(runtime.log(), "the driver loaded");
  int quality = options.quality;
  if (quality == kQualityForDevice) {
    // The driver may give no name; an empty string then goes to qualityForDevice().
    const char* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    quality = qualityForDevice(device ? device : "");
    runtime.log().write(std::string("Renderer: ") + (device ? device : "an unnamed GPU") + "; quality " +
                        qualitySettings(quality).name + " picked for it");
  }
  std::unique_ptr<GlRenderer> r(new GlRenderer(runtime, std::move(window), options.mode, quality));
  if (!r->init(error)) return nullptr;
  return r;
}

GlRenderer::GlRenderer(Runtime& runtime, std::unique_ptr<GlWindow> window, DisplayMode mode, int quality)
    : runtime_(runtime), window_(std::move(window)), mode_(mode), quality_(clampQuality(quality)) {
  size_ = window_->drawableSize();
  window_->onResized([this](int w, int h) { onResize(w, h); });
}

GlRenderer::~GlRenderer() {
  // GL objects can be deleted only while their context is current, so the owners of such objects
  // are reset here. targets_ follows after this body, still before window_, since members are
  // destroyed in reverse order of declaration.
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
  // Each build above runs only if the one before it succeeded, so a sprite program means that all
  // of them exist, and otherwise why holds the first failure.
  if (!spriteProgram_) {
    if (error) *error = "shader: " + why;
    return false;
  }
  // A uniform the driver optimised away gets location -1, which GL ignores when it is set, so
  // these need no check.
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
  resources_->onBrokenTexture([this](const std::string& why) { runtime_.log().write("Renderer: " + why); });
  sprites_ = std::make_unique<GlSprites>();
  // These are starting capacities, not limits; a larger scene makes the vectors grow.
  cameras_.reserve(8);
  views_.reserve(8);
  items_.reserve(1024);
  inView_.reserve(1024);
  casters_.reserve(1024);
  points_.reserve(32);
  systemOrder_.reserve(32);
  glyphs_.reserve(256);
  // Making the framebuffers here lets create() fail with a reason instead of leaving it to the
  // first render().
  if (!targets_.ensure(size_, quality_, mode_ == DisplayMode::Windowed, error)) return false;
  return true;
}

void GlRenderer::setQuality(int level) {
  int q = clampQuality(level);
  if (q != level)
    runtime_.log().write("Renderer: quality " + std::to_string(level) + " is not a level; using " + std::to_string(q));
  // Only the number changes here; the next render() passes it to targets_.ensure() and to the
  // recorded state.
  quality_ = q;
}

void GlRenderer::onResize(int w, int h) {
  // A size with a zero side is ignored and the last usable one stays. The framebuffers follow in
  // the next render().
  if (w > 0 && h > 0) size_ = {w, h};
}

void GlRenderer::render(Scene& scene) {
  window_->makeCurrent();
  std::string error;
  if (!targets_.ensure(size_, quality_, mode_ == DisplayMode::Windowed, &error)) {
    // Logged on the first failing frame only; a later success clears the flag, so a new failure is
    // reported again.
    if (!targetsFailed_) runtime_.log().write("Renderer: " + error);
    targetsFailed_ = true;
    return;
  }
  targetsFailed_ = false;
  RenderWorld& world = scene.extension<RenderWorld>();
  planScene(scene, world);

  // Under Changes and KeepScene, what changed since the picture shown decides what is drawn.
  const bool tracking = policy_ != DrawPolicy::Everything;
  if (tracking) {
    planned_.clear();
    plannedOffView_.clear();
    recordScene(world, planned_, plannedOffView_);
  }
  uint64_t overlays = 0;
  bool overlaysKnown = true, covered = false;
  for (auto& overlay : overlays_) {
    if (!overlay.prepare) {
      // An overlay without prepare() cannot say whether it changed, so the early return below is
      // ruled out and the frame is put on screen.
      overlaysKnown = false;
      continue;
    }
    OverlayFrame frame = overlay.prepare(size_.width, size_.height);
    // Multiplying before mixing in the next fingerprint makes the order of the overlays count, not
    // just their set.
    overlays = overlays * 0x100000001b3ull ^ frame.fingerprint;
    covered = covered || frame.coversScene;
  }
  // The kept picture is usable only if it was recorded, no full redraw was asked for, and the
  // framebuffers are still the ones it was drawn into. Under KeepScene that alone decides; the
  // recorded states are not compared.
  const bool pictureKnown = tracking && !redrawAll_ && shownGeneration_ == targets_.generation();
  bool sceneChanged = !pictureKnown;
  if (!sceneChanged && policy_ == DrawPolicy::Changes) {
    // What shows only dimly (behind a covering overlay) or at most as a shadow's edge (a
    // caster out of view) is brought up to date every kBackgroundRefresh seconds.
    const bool due = runtime_.time().unscaledTime - shownAt_ >= kBackgroundRefresh;
    // With a picture shown at 10.0 s, a change behind a covering overlay at 10.1 s waits, and from
    // 10.25 s on it is drawn. Uncovered changes in view do not wait.
    sceneChanged = (!planned_.looksLike(shown_) && (!covered || due)) ||
                   (due && !plannedOffView_.looksLike(shownOffView_));
  }
  // Nothing is swapped and frames_ stays as it is, so framesDrawn() counts frames put on screen,
  // not calls of render().
  if (!sceneChanged && overlaysKnown && overlays == shownOverlays_) return;  // it would look the same
  redrawAll_ = false;
  shownOverlays_ = overlays;

  if (sceneChanged) {
    drawScene(world);
    // Under Everything nothing was recorded, so 0 marks the picture as unknown and the first frame
    // after a change of policy draws the scene.
    shownGeneration_ = tracking ? targets_.generation() : 0;
    // The comparison is against the state last drawn, not the previous frame, so a slow drift adds
    // up until it passes the tolerance. planned_ takes the old buffers and is cleared before its
    // next use.
    shown_.swap(planned_);
    shownOffView_.swap(plannedOffView_);
    // Set only when the scene is drawn, so frames that change overlays alone do not put off the
    // background refresh.
    shownAt_ = runtime_.time().unscaledTime;
  }
  // Runs even if drawScene() was skipped, since changed overlays need the kept scene picture
  // beneath them again.
  targets_.composite();

  glBindFramebuffer(GL_FRAMEBUFFER, targets_.finalFbo());
  glViewport(0, 0, size_.width, size_.height);
  for (auto& overlay : overlays_) overlay.draw(size_.width, size_.height);

  // When the final picture is not in the window already, it is stretched to the window's drawable
  // size, smoothed if the two sizes differ.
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
  // Counts drawn frames, so skipped ones do not bring the next prune nearer.
  if (frames_ % 600 == 0) resources_->prune();
}

uintptr_t GlRenderer::overlayTexture(const std::shared_ptr<Texture>& texture) {
  // 0 stands for no texture, be it a null pointer or an image without pixels.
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
  // GL returns the bottom row first and Image keeps the top row first, so rows are copied in
  // reverse: at height 720, row 0 comes from raw row 719.
  for (int y = 0; y < s.height; ++y) std::copy_n(&raw[row * (s.height - 1 - y)], row, &image.rgba[row * y]);
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // a screenshot is opaque
  return image;
}

bool GlRenderer::saveScreenshot(const std::string& path, std::string* error) {
  Image image = lastFrame();
  // lastFrame() gives an empty image until a frame has been drawn, so no file is written in that
  // case.
  if (image.empty()) {
    if (error) *error = "no frame has been drawn yet to write to " + path;
    return false;
  }
  return writePng(image, path, error);
}

}  // namespace tf
