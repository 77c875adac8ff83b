#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Display.h"
#include "platform/render/Image.h"

namespace tf {

class Scene;
struct Texture;

struct PixelSize {
  int width = 0;
  int height = 0;
};

// What an overlay will draw this frame, as its `prepare` tells it.
struct OverlayFrame {
  uint64_t fingerprint = 0;  // equal for frames that draw the same
  bool coversScene = false;  // a layer over the whole picture (a modal panel's dimmer)
};

// Something drawn over the 3D picture every frame (the UI). `prepare`, when it has one,
// lays out the frame's picture before anything is drawn and says what it will draw,
// so that a frame whose overlays and scene would look the same can be skipped; an
// overlay without one is taken to change every frame.
struct Overlay {
  using Prepare = std::function<OverlayFrame(int widthPx, int heightPx)>;
  using Draw = std::function<void(int widthPx, int heightPx)>;

  template <class F>
    requires std::invocable<F&, int, int>
  Overlay(F draw) : draw(std::move(draw)) {}
  Overlay(Prepare prepare, Draw draw) : prepare(std::move(prepare)), draw(std::move(draw)) {}

  Prepare prepare;
  Draw draw;
};

// How much of each frame is drawn.
enum class DrawPolicy {
  Everything,  // every frame in full (offscreen and headless runs, tests)
  Changes,     // a frame that would look like the one shown is skipped (no GPU work, no swap),
               // and an unchanged 3D picture is reused under changed overlays; behind a
               // covering overlay, and for shadow casters out of view, the 3D picture is
               // brought up to date only a few times a second
  KeepScene,   // as Changes, and the 3D picture is kept even when it moved (a slowed world
               // behind a panel); only the overlays are brought up to date
};

// The renderer service: draws the active scene once a frame, then the overlays
// (the UI) on top. The null renderer of headless runs keeps the same promises
// where it can: quality is stored, there is just no picture.
class Renderer {
 public:

  virtual ~Renderer() = default;
  virtual DisplayMode mode() const = 0;

  // Called after the 3D pass every frame with the GL context current.
  virtual void addOverlay(Overlay overlay) = 0;
  virtual void* windowHandle() const = 0;  // the SDL window; null headless
  virtual void* glContext() const = 0;     // the SDL GL context; null headless

  // The GL texture name of an image for overlays (ImGui::Image and the like),
  // its pixels passed through as they are; uploaded once and kept while the
  // texture lives. 0 headless or for no texture.
  virtual uintptr_t overlayTexture(const std::shared_ptr<Texture>& texture) = 0;

  // PNG of the last frame drawn; false with *error saying why (headless, no
  // frame yet, an unwritable path).
  virtual bool saveScreenshot(const std::string& path, std::string* error = nullptr) = 0;
  // The last frame's pixels; empty headless or before the first frame.
  virtual Image lastFrame() = 0;

  // 0 "Low", 1 "Medium", 2 "High"; other values are clamped. Takes effect from
  // the next frame, rebuilding what the new level needs.
  virtual void setQuality(int level) = 0;
  virtual int quality() const = 0;

  virtual PixelSize drawableSize() const = 0;
  virtual void onResize(int widthPx, int heightPx) = 0;
  virtual void setFullscreen(bool fullscreen) = 0;
  virtual bool fullscreen() const = 0;

  // Draws one frame of the scene (the render system calls it at the draw step).
  virtual void render(Scene& scene) = 0;
  // Frames drawn and shown so far; a frame skipped by the draw policy is not counted.
  virtual int framesDrawn() const = 0;

  // Everything until told otherwise; the window loop asks for less.
  virtual void setDrawPolicy(DrawPolicy policy) = 0;
  virtual DrawPolicy drawPolicy() const = 0;
  // The next frame is drawn in full whatever the policy (the window was uncovered or came back).
  virtual void redrawAll() = 0;
};

}  // namespace tf
