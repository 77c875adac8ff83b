#pragma once
// For the tests that look at pictures the game draws offscreen.
#include <optional>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/render/Install.h"

namespace tf::test {

// Empty when this machine can make an offscreen GL context; otherwise why not.
inline std::optional<std::string> noOffscreenGl() {
  Runtime probe;
  probe.log().setEcho(false);
  DisplayOptions options;
  options.mode = DisplayMode::Offscreen;
  options.width = 64;
  options.height = 64;
  try {
    installRender(probe, options);
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

inline float luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace tf::test
