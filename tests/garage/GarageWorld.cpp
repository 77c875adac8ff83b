/*
 * Sets up one Runtime with the platform and the game's components, then opens and closes the
 * garage scene on it as often as a test asks. A visit builds the scene, finds its two controllers,
 * lets the test change values and runs one frame. After that, tests drive the controllers directly
 * or through presses, and time passes when run() steps frames. The store and the log outlast a
 * visit, while the controllers are reachable only between open() and close().
 */
#include "tests/garage/GarageWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "bike/Register.h"
#include "frontend/Register.h"
#include "frontend/SoundManager.h"
#include "garage/Register.h"
#include "levelplay/Register.h"
#include "platform/ads/Install.h"
#include "platform/anim/Install.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Install.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/Install.h"
#include "platform/content/SceneFiles.h"
#include "platform/core/Scene.h"
#include "platform/input/Install.h"
#include "platform/physics/Install.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Install.h"
#include "platform/tween/Install.h"
#include "platform/ui/Install.h"
#include "platform/ui/Press.h"
#include "props/Register.h"
#include "services/AdsManager.h"
#include "services/Register.h"

namespace tf::test {

GarageWorld::GarageWorld() {
  rt.log().setEcho(false);
  installInput(rt);
  installPhysics(rt);
  installTween(rt);
  installAnim(rt);
  auto voices = std::make_unique<HeardSounds>();
  // The plain pointer has to be taken before the move, which leaves voices empty. The audio system
  // owns the object from then on, and this class only reads its counts.
  heard_ = voices.get();
  installAudio(rt, std::move(voices));
  installRender(rt, DisplayOptions{});
  installUi(rt);
  installAds(rt);
  installContent(rt, TF_CONTENT_DIR);
  if (auto* layers = rt.service<PhysicsLayers>())
    if (auto* content = rt.service<ContentConfig>())
      content->layerIndex = [layers](const std::string& name) { return layers->indexOf(name); };
  // Has to come after installContent, which tells the runtime where the content lies.
  content_ = std::make_unique<FileSceneSource>(readBuildOrder(rt));
  services_ = installRecordedServices(rt, "tf_garage_");
  registerServices(rt);
  registerBike(rt);
  registerProps(rt);
  registerLevelplay(rt);
  registerGarage(rt);
  registerFrontend(rt);
}

GarageWorld::~GarageWorld() {
  // Unloaded here, while the services the scene's components use still exist, since the members go
  // only after this body. The data folder is removed last, and the error code keeps a failed
  // removal from throwing out of the destructor.
  rt.unloadScene();
  std::error_code ignored;
  std::filesystem::remove_all(services_.dataDir, ignored);
}

void GarageWorld::open(const std::function<void(GarageWorld&)>& beforeFirstFrame) {
  // These are static and outlive both a visit and a whole world, so they are cleared before the
  // new scene is built and nothing can reach the managers of an earlier one.
  SoundManager::instance = {};
  AdsManager::instance = {};
  services_.scenes->loaded.clear();
  rt.setScene(content_->build(rt, "BikeGarage"));
  Component* garage = rt.scene()->findFirst("BikeSelection");
  Component* levels = rt.scene()->findFirst("LevelSelectionHandler");
  if (!garage || !levels) throw std::runtime_error("the garage scene has no BikeSelection or LevelSelectionHandler");
  garage_ = static_cast<BikeSelection*>(garage);
  levels_ = static_cast<LevelSelectionHandler*>(levels);
  // Both controllers are already found, so the callback may use garage() and levels(), but neither
  // has run a frame yet and they start from the values it leaves.
  if (beforeFirstFrame) beforeFirstFrame(*this);
  rt.frame(kFrame);  // the controllers' first frame: seeding and the ledgers
}

void GarageWorld::close() {
  rt.unloadScene();
  // garage() and levels() follow these pointers without a check, so they must not be called again
  // until the next open().
  garage_ = nullptr;
  levels_ = nullptr;
}

void GarageWorld::run(double seconds) {
  // Rounded to the nearest whole frame. 4.9 s divided by the float frame length comes out slightly
  // below 294, and plain truncation would lose a frame.
  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  for (int i = 0; i < frames; ++i) rt.frame(kFrame);
}

Object& GarageWorld::at(const std::string& path) {
  Object* o = rt.scene()->find(path);
  if (!o) throw std::runtime_error("the garage has no object " + path);
  return *o;
}

bool GarageWorld::press(const std::string& path) {
  std::string why;
  const bool pressed = pressUiElement(at(path), why);
  // Reports the reason for a failed press at once, while the returned value lets the caller stop
  // its test with ASSERT_TRUE.
  EXPECT_TRUE(pressed) << path << ": " << why;
  return pressed;
}

int GarageWorld::played(const std::string& sound) {
  // Any name other than "Button" counts as the back sound.
  const std::string file = sound == "Button" ? "sounds/button.wav" : "sounds/back.wav";
  auto clip = std::static_pointer_cast<AudioClip>(rt.assets().load(typeid(AudioClip), file));
  // Counted by the clip's address, so the clip is fetched from the runtime's own assets to get the
  // same object the scene plays.
  return heard_->count(clip.get());
}

}  // namespace tf::test
