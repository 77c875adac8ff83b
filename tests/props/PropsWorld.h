/*
 * Gives a prop test a small game of its own: the constructor installs the content, store and
 * headless game into a runtime, opens a new scene and clears the crash flag, and the destructor
 * undoes this. A test places objects through the helpers, moves them by hand and calls run to let
 * frames pass, since nothing advances between calls.
 */
#pragma once
#include <filesystem>

#include "bike/Motorcycle_Controller.h"
#include "levelplay/Register.h"
#include "platform/anim/Install.h"
#include "platform/audio/Install.h"
#include "platform/content/Install.h"
#include "platform/core/Runtime.h"
#include "platform/input/Install.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Install.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Install.h"
#include "platform/store/Store.h"
#include "platform/tween/Install.h"
#include "platform/ui/Install.h"
#include "bike/Register.h"
#include "props/Register.h"
#include "services/Register.h"
#include "tests/support/HeadlessGame.h"

namespace tf::test {

// A headless runtime with every platform module and the game's components, an empty
// scene, and the built content folder for assets.
struct PropsWorld {
  Runtime rt{3};
  // The process id keeps test processes that run side by side out of each other's store.
  std::filesystem::path data = std::filesystem::temp_directory_path() /
                               ("tf_props_" + std::to_string(::getpid()));
  Scene* scene = nullptr;

  PropsWorld() {
    rt.log().setEcho(false);
    installContent(rt, TF_CONTENT_DIR);
    rt.provide(Store::open(data / "store.db", [](const std::string&) {}));
    installHeadlessGame(rt);
    scene = &rt.newScene("Props");
    // The flag is static and outlives the world, so it is cleared here and again on the way out.
    Motorcycle_Controller::crashed = false;
  }
  ~PropsWorld() {
    rt.unloadScene();
    Motorcycle_Controller::crashed = false;
    std::filesystem::remove_all(data);
  }
  void run(float seconds) {
    // Rounds to the nearest whole frame: 0.1 s is 6 frames, and 0.02 s (1.2 frames) is 1.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) rt.frame(1.f / 60);
  }
  // A kinematic box tagged "Player" that the test moves by hand.
  Object& playerBox(const Vec3& at) {
    Object& o = scene->createObject("Rider");
    o.setTag("Player");
    o.transform().setPosition(at);
    // Kinematic, so gravity does not carry it away from where the test put it.
    o.addComponent<RigidBody>()->setIsKinematic(true);
    o.addComponent<BoxCollider>();
    return o;
  }
  Object& triggerVolume(const std::string& name, const Vec3& at) {
    Object& o = scene->createObject(name);
    o.transform().setPosition(at);
    auto* box = o.addComponent<BoxCollider>();
    box->setIsTrigger(true);
    return o;
  }
};

}  // namespace tf::test
