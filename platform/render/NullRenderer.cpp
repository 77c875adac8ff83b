/*
 * Keeps the size and quality that a headless run reports within bounds, and answers each
 * screenshot request with an error.
 */
#include "platform/render/NullRenderer.h"

#include <algorithm>

#include "platform/render/Quality.h"

namespace tf {

NullRenderer::NullRenderer(int width, int height, int quality)
    : size_{std::max(width, 1), std::max(height, 1)}, quality_(clampQuality(quality)) {}

bool NullRenderer::saveScreenshot(const std::string& path, std::string* error) {
  if (error) *error = "no picture to write to " + path + ": headless runs draw nothing (use --offscreen)";
  return false;
}

void NullRenderer::setQuality(int level) { quality_ = clampQuality(level); }

void NullRenderer::onResize(int w, int h) {
  // A zero or negative side leaves the last size standing, so both sides stay at least 1.
  if (w > 0 && h > 0) size_ = {w, h};
}

}  // namespace tf
