/*
 * Stands in for a drawing renderer: it stores the settings it is given and hands them back, while
 * answers that would need a window, a GL context or pixels are null, zero or empty.
 */
#pragma once
#include <vector>

#include "platform/render/Renderer.h"

namespace tf {

// Headless: no GL call ever. Overlays are kept but never run, since nothing is
// drawn for them to draw on.
class NullRenderer : public Renderer {
 public:
  NullRenderer(int width, int height, int quality);

  DisplayMode mode() const override { return DisplayMode::Headless; }
  void addOverlay(Overlay overlay) override { overlays_.push_back(std::move(overlay)); }
  void* windowHandle() const override { return nullptr; }
  void* glContext() const override { return nullptr; }
  uintptr_t overlayTexture(const std::shared_ptr<Texture>&) override { return 0; }
  bool saveScreenshot(const std::string& path, std::string* error) override;
  Image lastFrame() override { return {}; }
  void setQuality(int level) override;
  int quality() const override { return quality_; }
  PixelSize drawableSize() const override { return size_; }
  void onResize(int w, int h) override;
  // Just the flag changes; size_ waits for onResize.
  void setFullscreen(bool f) override { fullscreen_ = f; }
  bool fullscreen() const override { return fullscreen_; }
  // Counts every call whatever the draw policy, since no frame is skipped here; the scene is not
  // read.
  void render(Scene&) override { ++frames_; }
  int framesDrawn() const override { return frames_; }
  void setDrawPolicy(DrawPolicy policy) override { policy_ = policy; }
  DrawPolicy drawPolicy() const override { return policy_; }
  void redrawAll() override {}

 private:
  // Held, with whatever their functions captured, until the renderer is destroyed.
  std::vector<Overlay> overlays_;
  PixelSize size_;
  int quality_;
  int frames_ = 0;
  bool fullscreen_ = false;
  DrawPolicy policy_ = DrawPolicy::Everything;
};

}  // namespace tf
