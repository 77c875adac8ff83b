#pragma once
#include <GLES3/gl3.h>

#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"

namespace tf {

// The framebuffers of one quality level at one window size: the scene at render
// scale (multisampled on High, then resolved), the window-sized final picture
// that overlays draw on and screenshots read, and the sun's shadow map. In a
// window the final picture is the window's own back buffer: a copy of every frame
// into it costs a software renderer as much as the UI does.
class GlTargets {
 public:
  GlTargets() = default;
  ~GlTargets() { release(); }
  GlTargets(const GlTargets&) = delete;
  GlTargets& operator=(const GlTargets&) = delete;

  // Rebuilds when the size or level differ from what is built; false when the
  // driver refuses (the reason is in *error). intoWindow: the final picture is the
  // default framebuffer (0) instead of one of its own.
  bool ensure(PixelSize window, int qualityLevel, bool intoWindow, std::string* error);

  PixelSize sceneSize() const { return scene_; }
  PixelSize finalSize() const { return window_; }
  int samples() const { return samples_; }
  int shadowSize() const { return shadowSize_; }
  GLuint sceneFbo() const { return sceneFbo_; }
  GLuint finalFbo() const { return finalFbo_; }
  GLuint shadowFbo() const { return shadowFbo_; }
  GLuint shadowTexture() const { return shadowTex_; }
  bool intoWindow() const { return intoWindow_; }
  // Counts the rebuilds (from 1): a picture drawn into earlier framebuffers is gone.
  uint32_t generation() const { return generation_; }
  // Scene -> (resolve) -> final, scaled up to the window.
  void composite() const;

 private:
  void release();

  PixelSize window_{0, 0}, scene_{0, 0};
  int level_ = -1;
  bool intoWindow_ = false;
  uint32_t generation_ = 0;
  int samples_ = 0;
  int shadowSize_ = 0;
  GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
  GLuint resolveFbo_ = 0, resolveColor_ = 0;
  GLuint finalFbo_ = 0, finalColor_ = 0;
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
};

}  // namespace tf
