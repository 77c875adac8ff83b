#pragma once
// The whole game installed as the app runs it (headless or offscreen), on the build's
// content folder and a fresh save store, with the outfit shop template shown alone in a
// scene of its own, as the main menu shows it.
#include <filesystem>
#include <functional>
#include <string>

#include "garage/PlayerSelectionInterface.h"
#include "platform/app/CommandLine.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf::test {

using garage::PlayerSelectionInterface;
using Shop = garage::PlayerSelectionInterface;

class ShopWorld {
 public:
  // Throws what installing the platform throws (no GL context offscreen, say).
  explicit ShopWorld(RunMode mode = RunMode::Headless, int width = 320, int height = 180);
  ~ShopWorld();

  // A visit: a new scene with the shop in it; `beforeFirstFrame` may change the shop
  // (its catalogue, its scene values) before its first frame runs.
  PlayerSelectionInterface& open(const std::function<void(PlayerSelectionInterface&)>& beforeFirstFrame = {});
  // The visit ends: the scene is unloaded; the store stays.
  void close();
  // Frames of `dt` (1/60 s unless given) for `seconds` of unscaled time.
  void run(double seconds, float dt = 1.f / 60.f);

  PlayerSelectionInterface& shop() { return *shop_; }
  Store& store() { return *store_; }
  // An object of the shop by its path below the shop's root ("Canvas/Tabs/GlovesTab").
  Object& at(const std::string& path);
  // Presses a UI element as a finger would; false (with a test failure) when it refuses.
  bool press(Object& element);
  bool press(const std::string& path) { return press(at(path)); }
  bool logged(const std::string& line);

  Runtime rt{7};

 private:
  std::filesystem::path data_;
  Store* store_ = nullptr;
  ScriptHost host_;
  PlayerSelectionInterface* shop_ = nullptr;
};

}  // namespace tf::test
