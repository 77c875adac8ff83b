#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/GlResources.h"
#include "platform/render/GlSprites.h"
#include "platform/render/GlTargets.h"
#include "platform/render/GlWindow.h"
#include "platform/render/LitPrograms.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace tf {

class Runtime;
class Camera;
class Light;
class MeshRenderer;
class RenderSettings;
class RenderWorld;
struct Material;

// The OpenGL ES 3.0 renderer of windowed and offscreen runs.
class GlRenderer : public Renderer {
 public:
  // Nothing with *error when there is no window or context to be had.
  static std::unique_ptr<GlRenderer> create(Runtime& runtime, const DisplayOptions& options, std::string* error);
  ~GlRenderer() override;

  DisplayMode mode() const override { return mode_; }
  void addOverlay(Overlay overlay) override { overlays_.push_back(std::move(overlay)); }
  void* windowHandle() const override { return window_->window(); }
  void* glContext() const override { return window_->context(); }
  uintptr_t overlayTexture(const std::shared_ptr<Texture>& texture) override;
  bool saveScreenshot(const std::string& path, std::string* error) override;
  Image lastFrame() override;
  void setQuality(int level) override;
  int quality() const override { return quality_; }
  PixelSize drawableSize() const override { return size_; }
  void onResize(int w, int h) override;
  void setFullscreen(bool f) override { window_->setFullscreen(f); }
  bool fullscreen() const override { return window_->fullscreen(); }
  void render(Scene& scene) override;
  int framesDrawn() const override { return frames_; }

  GlWindow& window() { return *window_; }
  const GlTargets& targets() const { return targets_; }
  // Frees GPU copies of meshes and textures no longer used (after a scene change).
  void releaseUnused() { resources_->prune(); }

 private:
  static constexpr int kMaxPointLights = 8;

  // The scene's air, sky and lights for this frame, colours linear.
  struct Look {
    Vec3 skyTop{0}, skyHorizon{0}, skyGround{0};
    Vec3 ambientSky{0}, ambientGround{0};
    Vec4 fog{0};  // mode (0 off, 1 linear, 2 exponential), density, start, end
    Vec3 fogColor{0};
    Light* sun = nullptr;
    Vec3 sunDir{0, -1, 0};
    Vec3 sunColor{0};
    bool shadowsOn = false;
    Mat4 shadowMatrix{1};
    float shadowTexel = 0;
    float normalBias = 0;
  };
  struct DrawItem {
    MeshRenderer* renderer;
    size_t submesh;
    float distance;  // from the camera, metres
  };

  GlRenderer(Runtime& runtime, std::unique_ptr<GlWindow> window, DisplayMode mode, int quality);
  bool init(std::string* error);
  void gatherLook(RenderWorld& world, Look& look) const;
  void shadowPass(RenderWorld& world, const Camera& camera, float aspect, Look& look);
  void drawCamera(RenderWorld& world, Camera& camera, const Look& look);
  void drawSky(const Mat4& invViewProj, const Look& look);
  // Binds the variant (and its shared uniforms, once per camera pass); none when it does not build.
  void useLitProgram(const LitVariant& variant);
  void drawMesh(MeshRenderer& r, size_t submesh, const Material& m);
  void drawParticles(RenderWorld& world, const Look& look);  // GlWorldSprites.cpp
  void drawTexts(RenderWorld& world, const Look& look);      // GlWorldSprites.cpp
  void useSpriteProgram(const Look& look);
  void setCullVolume(const Mat4& viewProj);
  // Whether the mesh's bounding sphere reaches into the volume last set (the camera's view).
  bool inView(const Mesh& mesh, const Mat4& model) const;
  const Material& materialFor(MeshRenderer& r, const Mesh& mesh, size_t submesh) const;

  Runtime& runtime_;
  std::unique_ptr<GlWindow> window_;
  DisplayMode mode_;
  int quality_;
  PixelSize size_;
  int frames_ = 0;
  bool haveFrame_ = false;
  bool targetsFailed_ = false;  // reported once until the framebuffers can be made again
  std::vector<Overlay> overlays_;

  std::unique_ptr<GlResources> resources_;
  std::unique_ptr<GlSprites> sprites_;
  GlTargets targets_;
  std::unique_ptr<LitPrograms> lit_;
  GLuint shadowProgram_ = 0, skyProgram_ = 0, spriteProgram_ = 0;
  GLuint emptyVao_ = 0;
  // The camera pass being drawn: its number, look and point lights, and the lit program bound.
  uint64_t pass_ = 0;
  const Look* passLook_ = nullptr;
  int pointCount_ = 0;
  std::array<Vec4, kMaxPointLights> pointPosRange_{};
  std::array<Vec3, kMaxPointLights> pointColor_{};
  LitProgram* program_ = nullptr;
  uint32_t programKey_ = 0;
  bool litFailed_ = false;  // reported once
  GLint shadowModel_ = -1, shadowViewProj_ = -1;
  GLint skyInvViewProj_ = -1, skyTop_ = -1, skyHorizon_ = -1, skyGround_ = -1, skySunDir_ = -1, skySunColor_ = -1;
  GLint spriteViewProj_ = -1, spriteTexture_ = -1, spriteCameraPos_ = -1, spriteFog_ = -1, spriteFogColor_ = -1,
        spriteAdditive_ = -1;

  std::unique_ptr<RenderSettings> fallbackSettings_;  // the look of a scene without RenderSettings
  std::unique_ptr<FontAtlas> font_;
  GLuint fontTexture_ = 0;
  bool fontTried_ = false;
  std::vector<GlyphQuad> glyphs_;

  // Reused every frame so that drawing allocates nothing once warmed up.
  std::vector<Camera*> cameras_;
  std::vector<DrawItem> opaque_, transparent_;
  std::vector<std::pair<float, Light*>> points_;
  std::vector<std::pair<float, size_t>> systemOrder_;
  Mat4 viewProj_{1};
  std::array<Vec4, 6> frustum_{};
  Vec3 cameraPos_{0};
  Vec3 cameraRight_{1, 0, 0}, cameraUp_{0, 1, 0};
};

}  // namespace tf
