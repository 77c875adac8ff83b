#pragma once
// A runtime that draws its UI into an offscreen GLES frame, installed as the app does
// (with its event pump), over a content folder holding one plain green 8 x 8 sprite.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/EventPump.h"
#include "platform/app/SdlEvents.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Runtime.h"
#include "platform/input/Install.h"
#include "platform/render/Install.h"
#include "platform/ui/Install.h"

namespace tf::test {

// Writes `<root>/sprites/<name>`, a green square.
inline void writeGreenSprite(const std::filesystem::path& root, const std::string& name) {
  std::filesystem::create_directories(root / "sprites");
  std::vector<unsigned char> green(8 * 8 * 4);
  for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  ASSERT_TRUE(stbi_write_png((root / "sprites" / name).c_str(), 8, 8, 4, green.data(), 8 * 4));
}

inline void installOffscreenUi(Runtime& rt, const std::filesystem::path& contentRoot, int width, int height) {
  rt.log().setEcho(false);
  rt.provide(std::make_unique<ContentConfig>(ContentConfig{contentRoot.string(), {}}));
  SdlEvents& events = rt.provide(std::make_unique<SdlEvents>());
  installInput(rt, events.listen());
  rt.addSystem(std::make_unique<EventPump>(events));
  DisplayOptions options;
  options.mode = DisplayMode::Offscreen;
  options.width = width;
  options.height = height;
  installRender(rt, options, events.listen());
  installUi(rt, events.listen());
}

}  // namespace tf::test
