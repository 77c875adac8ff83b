#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/FrameState.h"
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
  void setDrawPolicy(DrawPolicy policy) override { policy_ = policy; }
  DrawPolicy drawPolicy() const override { return policy_; }
  void redrawAll() override { redrawAll_ = true; }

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
  // One submesh to draw, with its placement worked out once for the frame.
  struct DrawItem {
    MeshRenderer* renderer;
    const std::shared_ptr<Mesh>* mesh;  // the renderer's current mesh
    size_t submesh;
    const Material* material;
    Mat4 model;
    float distance;  // from the camera, metres
  };
  // One camera's part of the frame: where it draws and what, as ranges of items_.
  struct View {
    Camera* camera;
    int x, y, width, height;  // pixels of the scene picture
    Mat4 viewProj;
    Vec3 position, right, up;
    size_t opaqueBegin, opaqueEnd, transparentBegin, transparentEnd;
    int pointCount;
    std::array<Vec4, kMaxPointLights> pointPosRange;
    std::array<Vec3, kMaxPointLights> pointColor;
  };

  GlRenderer(Runtime& runtime, std::unique_ptr<GlWindow> window, DisplayMode mode, int quality);
  bool init(std::string* error);

  // GlScenePass.cpp: what the frame draws is worked out first (culled, sorted, placed),
  // then drawn, so that an unchanged frame can be told apart before any GL work.
  void planScene(Scene& scene, RenderWorld& world);
  void gatherLook(RenderWorld& world, Look& look) const;
  void planShadows(RenderWorld& world, const Camera& camera, float aspect);
  void planView(RenderWorld& world, Camera& camera);
  void drawScene(RenderWorld& world);
  void drawShadows();
  void drawView(RenderWorld& world, const View& view);
  void drawSky(const Mat4& invViewProj);
  // Binds the variant (and its shared uniforms, once per view); none when it does not build.
  void useLitProgram(const LitVariant& variant, const View& view);
  void drawMesh(const DrawItem& item, const View& view);
  void setCullVolume(const Mat4& viewProj);
  // Whether the mesh's bounding sphere reaches into the volume last set (the camera's view).
  bool inView(const Mesh& mesh, const Mat4& model) const;
  const Material& materialFor(MeshRenderer& r, const Mesh& mesh, size_t submesh) const;
  // GlFrameState.cpp: the plan and the world's particles and texts, written down; the
  // shadow casters out of every view apart, in offView.
  void recordScene(RenderWorld& world, FrameState& state, FrameState& offView);
  // GlWorldSprites.cpp
  void drawParticles(RenderWorld& world, const View& view);
  void drawTexts(RenderWorld& world, const View& view);
  void useSpriteProgram(const View& view);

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
  GLint shadowModel_ = -1, shadowViewProj_ = -1;
  GLint skyInvViewProj_ = -1, skyTop_ = -1, skyHorizon_ = -1, skyGround_ = -1, skySunDir_ = -1, skySunColor_ = -1;
  GLint spriteViewProj_ = -1, spriteTexture_ = -1, spriteCameraPos_ = -1, spriteFog_ = -1, spriteFogColor_ = -1,
        spriteAdditive_ = -1;
  // The lit program bound, and the view whose shared uniforms each program holds.
  LitProgram* program_ = nullptr;
  uint32_t programKey_ = 0;
  uint64_t viewNumber_ = 0;
  bool litFailed_ = false;  // reported once

  DrawPolicy policy_ = DrawPolicy::Everything;
  bool redrawAll_ = false;
  FrameState planned_, shown_;  // this frame's scene, and the one in the scene picture
  // The shadow casters out of view, planned and shown: a change among them alone is
  // drawn only every kOffViewRefresh seconds, since at most a shadow's edge shows it.
  FrameState plannedOffView_, shownOffView_;
  double shownAt_ = 0;  // unscaled game time of the scene picture
  std::vector<const MeshRenderer*> inView_;
  // The framebuffers the scene picture was drawn into while shown_ was kept (0: none).
  uint32_t shownGeneration_ = 0;
  uint64_t shownOverlays_ = 0;  // fingerprint of the overlays last drawn

  std::unique_ptr<RenderSettings> fallbackSettings_;  // the look of a scene without RenderSettings
  std::unique_ptr<FontAtlas> font_;
  GLuint fontTexture_ = 0;
  bool fontTried_ = false;
  std::vector<GlyphQuad> glyphs_;

  // The frame's plan, reused every frame so that drawing allocates nothing once warmed up.
  Look look_;
  Mat4 lightViewProj_{1};
  std::vector<Camera*> cameras_;
  std::vector<View> views_;
  std::vector<DrawItem> items_, casters_;
  std::vector<std::pair<float, Light*>> points_;
  std::vector<std::pair<float, size_t>> systemOrder_;
  std::array<Vec4, 6> frustum_{};
};

}  // namespace tf
