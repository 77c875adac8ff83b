/*
 * Builds the framebuffers a frame passes through and copies the finished scene to the final
 * picture. ensure compares the wanted size, level and destination with what is built, and on a
 * difference frees everything and builds it anew. composite then relies on the sizes, sample count
 * and framebuffer names that ensure stored, so it needs a successful ensure first.
 */
#include "platform/render/GlTargets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tf {

namespace {

// With samples at 0 this is ordinary single-sampled storage, which the resolve and final buffers
// use.
GLuint colorBuffer(PixelSize size, int samples) {
  GLuint rb = 0;
  glGenRenderbuffers(1, &rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width, size.height);
  return rb;
}

GLuint depthBuffer(PixelSize size, int samples) {
  GLuint rb = 0;
  glGenRenderbuffers(1, &rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.width, size.height);
  return rb;
}

// Checks whichever framebuffer is bound now, so each call must come before the next framebuffer is
// bound.
bool complete(const char* what, std::string* error) {
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  if (error) *error = std::string(what) + " framebuffer incomplete (status " + std::to_string(status) + ")";
  return false;
}

}  // namespace

// GL ignores the name 0 in its delete calls, so this also works on a set that was only partly
// built or already released. Level -1 makes the next ensure with a real level build again.
void GlTargets::release() {
  GLuint fbos[] = {sceneFbo_, resolveFbo_, finalFbo_, shadowFbo_};
  glDeleteFramebuffers(4, fbos);
  GLuint rbs[] = {sceneColor_, sceneDepth_, resolveColor_, finalColor_};
  glDeleteRenderbuffers(4, rbs);
  glDeleteTextures(1, &shadowTex_);
  sceneFbo_ = resolveFbo_ = finalFbo_ = shadowFbo_ = 0;
  sceneColor_ = sceneDepth_ = resolveColor_ = finalColor_ = shadowTex_ = 0;
  level_ = -1;
}

bool GlTargets::ensure(PixelSize window, int qualityLevel, bool intoWindow, std::string* error) {
  if (level_ == qualityLevel && intoWindow == intoWindow_ && window.width == window_.width &&
      window.height == window_.height)
    return true;
  release();
  intoWindow_ = intoWindow;
  const QualitySettings& q = qualitySettings(qualityLevel);
  window_ = window;
  // Rounds to the nearest pixel and keeps at least 1, since a tiny window times a small scale
  // could round to 0. At a scale of 0.75, 1280 x 720 becomes 960 x 540.
  scene_ = {std::max(1, static_cast<int>(std::lround(window.width * q.renderScale))),
            std::max(1, static_cast<int>(std::lround(window.height * q.renderScale)))};
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A driver may offer fewer samples than the level asks for. The clamped count decides here and
  // in composite whether there is a resolve step, so both must read samples_, not the setting.
  samples_ = std::min(q.msaaSamples, static_cast<int>(maxSamples));

  glGenFramebuffers(1, &sceneFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  sceneColor_ = colorBuffer(scene_, samples_);
  sceneDepth_ = depthBuffer(scene_, samples_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
  bool ok = complete("scene", error);

  // A multisampled buffer cannot be scaled while it is resolved, so it resolves at its own size first.
  if (ok && samples_ > 0) {
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    resolveColor_ = colorBuffer(scene_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    ok = complete("resolve", error);
  }
  // When drawing into the window, finalFbo_ stays 0, which is the default framebuffer, so
  // composite needs no case of its own for it.
  if (ok && !intoWindow_) {
    glGenFramebuffers(1, &finalFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, finalFbo_);
    finalColor_ = colorBuffer(window_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, finalColor_);
    ok = complete("final", error);
  }
  if (ok) {
    shadowSize_ = q.shadowMapSize;
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of comparing a reference depth with the stored one, passing when
    // the reference is less or equal. ES 3.0 allows linear filtering of a depth texture only with
    // this comparison on; without it the texture counts as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    // This framebuffer has depth only, so colour drawing and reading are switched off.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    ok = complete("shadow", error);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A failed build leaves nothing half made: every name is back to 0 and generation_ does not
  // change.
  if (!ok) {
    release();
    return false;
  }
  level_ = qualityLevel;
  ++generation_;
  return true;
}

void GlTargets::composite() const {
  GLuint source = sceneFbo_;
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, scene_.width, scene_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    source = resolveFbo_;
  }
  // After the copy the final framebuffer stays bound for drawing, while the read binding stays on
  // the source.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, finalFbo_);
  // Equal sizes copy pixel for pixel; linear filtering is used only when the picture is stretched.
  bool scaled = scene_.width != window_.width || scene_.height != window_.height;
  glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, window_.width, window_.height, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
}

}  // namespace tf
