#pragma once
// The whole platform installed as the game runs it, on the build's content folder,
// with the Sandbox scene loaded: headless (null renderer and audio) or offscreen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/Platform.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/content/Install.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "showcase/Register.h"

namespace tf::test {

class SandboxRun {
 public:
  // Throws what installing the platform throws (no GL context offscreen, say).
  explicit SandboxRun(RunMode mode, int width = 320, int height = 180) {
    data_ = std::filesystem::temp_directory_path() /
            ("tf-sandbox-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    rt.log().setEcho(false);
    installContent(rt, TF_CONTENT_DIR);
    CommandLine cl;
    cl.mode = mode;
    cl.dataDir = data_.string();
    cl.width = width;
    cl.height = height;
    cl.quality = 2;
    installPlatform(rt, cl, host_);
    registerShowcase(rt);
  }
  ~SandboxRun() {
    rt.unloadScene();
    std::filesystem::remove_all(data_);
  }

  // Loads the Sandbox; the error, if any, in `error`.
  bool load() { return rt.loadSceneNow("Sandbox", &error); }
  Scene& scene() { return *rt.scene(); }
  Object& object(const std::string& path) {
    Object* o = rt.scene() ? rt.scene()->find(path) : nullptr;
    if (!o) throw std::runtime_error("the Sandbox has no object " + path);
    return *o;
  }
  // Frames of a fixed length for `seconds` of unscaled time.
  void run(double seconds, float dt = 1.f / 60.f) {
    int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) rt.frame(dt);
  }
  bool press(const std::string& path, std::string& why) { return host_.press(object(path), why); }

  Runtime rt{11};
  std::string error;

 private:
  std::filesystem::path data_;
  ScriptHost host_;
};

}  // namespace tf::test
