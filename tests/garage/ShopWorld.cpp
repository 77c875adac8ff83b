/*
 * Builds a complete game runtime over a throwaway data folder and drives the outfit shop inside
 * it. The constructor prepares the folder and store, then installs the platform and registers the
 * game's modules. open() instantiates the shop template in a new scene and keeps a pointer to its
 * component, which at() relies on, so open() has to come before at() or press(). Game time
 * advances only through the single frame in open() and the frames run() asks for.
 */
#include "tests/garage/ShopWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "bike/Register.h"
#include "garage/Register.h"
#include "levelplay/Register.h"
#include "platform/app/Platform.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/Scene.h"
#include "props/Register.h"
#include "services/Register.h"

namespace tf::test {

ShopWorld::ShopWorld(RunMode mode, int width, int height) {
  static int worlds = 0;
  // The process id keeps test processes running side by side apart, and the counter separates
  // worlds made within one process.
  data_ = std::filesystem::temp_directory_path() /
          ("tf-shop-" + std::to_string(::getpid()) + "-" + std::to_string(++worlds));
  std::filesystem::remove_all(data_);
  std::filesystem::create_directories(data_);
  rt.log().setEcho(false);
  installContent(rt, TF_CONTENT_DIR);
  store_ = &rt.provide(Store::open(data_ / "store.db", [](const std::string&) {}));
  CommandLine cl;
  cl.mode = mode;
  cl.dataDir = data_.string();
  cl.width = width;
  cl.height = height;
  cl.quality = 2;
  host_.store = store_;
  installPlatform(rt, cl, host_);
  registerServices(rt);
  registerBike(rt);
  registerProps(rt);
  registerLevelplay(rt);
  registerGarage(rt);
}

ShopWorld::~ShopWorld() {
  rt.unloadScene();
  // The error_code overload reports a failed removal through its argument, so nothing is thrown
  // out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(data_, ignored);
}

PlayerSelectionInterface& ShopWorld::open(const std::function<void(PlayerSelectionInterface&)>& beforeFirstFrame) {
  Scene& scene = rt.newScene("ShopPreview");
  Object* root = instantiate(scene, *loadTemplate(rt, "templates/shop/OutfitShop"));
  if (!root || !root->getComponent<PlayerSelectionInterface>())
    throw std::runtime_error("the shop template did not build: " + (rt.log().lines().empty() ? "" : rt.log().lines().back()));
  shop_ = root->getComponent<PlayerSelectionInterface>();
  if (beforeFirstFrame) beforeFirstFrame(*shop_);
  rt.frame(1.f / 60.f);  // the shop's first frame: seeding, grids, dressing
  return *shop_;
}

void ShopWorld::close() {
  rt.unloadScene();
  // The component went away with its scene, so the pointer is cleared rather than left dangling
  // until the next open().
  shop_ = nullptr;
}

void ShopWorld::run(double seconds, float dt) {
  // Adding 0.5 rounds to the nearest count. Two seconds at 0.1f come to just under 20 because of
  // float precision, and plain truncation would run 19 frames.
  const int frames = static_cast<int>(seconds / dt + 0.5);
  for (int i = 0; i < frames; ++i) rt.frame(dt);
}

Object& ShopWorld::at(const std::string& path) {
  Transform* t = shop_->object().transform().find(path);
  if (!t) throw std::runtime_error("the shop has no object " + path);
  return t->object();
}

bool ShopWorld::press(Object& element) {
  std::string why;
  const bool pressed = host_.press(element, why);
  EXPECT_TRUE(pressed) << element.path() << ": " << why;
  return pressed;
}

bool ShopWorld::logged(const std::string& line) {
  for (const std::string& l : rt.log().lines())
    if (l == line) return true;
  return false;
}

}  // namespace tf::test
