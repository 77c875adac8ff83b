/*
 * Builds a runtime with the platform modules, a store in a temporary file and an empty scene, then
 * lets a test lay ground and put a bike on it. The constructor does the wiring; buildTrack and
 * spawn fill the scene, and ride advances it. spawn records the front wheel's height, which
 * frontWheelLift subtracts, so a lift has meaning only after a spawn.
 */
#include "tests/bike/BikeWorld.h"

#include <unistd.h>

#include <cmath>

#include "bike/Register.h"
#include "platform/anim/Install.h"
#include "platform/audio/Install.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/input/Install.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Install.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Install.h"
#include "platform/store/Store.h"

namespace tf::test {

namespace {

void groundSlab(Scene& s, const std::string& name, const Vec3& centre, const Vec3& size, float pitchDegrees = 0) {
  Object& o = s.createObject(name);
  o.setTag("Ground");
  o.transform().setPosition(centre);
  if (pitchDegrees != 0) o.transform().setRotation(quatFromEuler(Vec3(0, 0, pitchDegrees)));
  o.addComponent<BoxCollider>()->setSize(size);
}

}  // namespace

// The process id separates test processes and the counter separates calls within one: process 1234
// gets stem_1234_1, then stem_1234_2.
std::string uniqueTempName(const std::string& stem) {
  static int count = 0;
  return stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
}

BikeWorld::BikeWorld() {
  rt_.log().setEcho(false);
  installInput(rt_);
  installPhysics(rt_);
  installAnim(rt_);
  installAudio(rt_, AudioBackendKind::Null);
  installRender(rt_, DisplayOptions{});
  installContent(rt_, TF_CONTENT_DIR);
  // Content names layers; the physics table knows them (the app wires the same).
  if (auto* layers = rt_.service<PhysicsLayers>())
    rt_.service<ContentConfig>()->layerIndex = [layers](const std::string& n) { return layers->indexOf(n); };
  storeFile_ = std::filesystem::temp_directory_path() / (uniqueTempName("tf_bike_test") + ".db");
  std::filesystem::remove(storeFile_);
  rt_.provide(Store::open(storeFile_, [](const std::string&) {}));
  registerBike(rt_);
  scene_ = &rt_.newScene("BikeTrack");
}

BikeWorld::~BikeWorld() {
  // The error_code overload below keeps a failed delete from throwing out of the destructor.
  rt_.unloadScene();
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storeFile_.string() + suffix, ec);
}

void BikeWorld::buildTrack(const TrackOptions& options) {
  // Slabs rather than one long box: a sphere on a box hundreds of metres long loses contact.
  for (int i = 0; i < 12; ++i) groundSlab(*scene_, "Ground" + std::to_string(i), Vec3(-10 + 20.f * i, -0.5f, 0), Vec3(20, 1, 6));
  if (options.ramp) {
    // The slope is about 17.4 degrees, and the slab is as long as the slope itself, about 8.38 m,
    // not the 8 m it covers on the ground.
    float angle = std::atan2(2.5f, 8.f);
    float length = std::sqrt(8.f * 8.f + 2.5f * 2.5f);
    groundSlab(*scene_, "Ramp", Vec3(20 - 0.5f * std::sin(angle), 1.25f - 0.5f * std::cos(angle), 0), Vec3(length, 1, 6),
               angle * 180 / 3.14159265f);
  }
  if (options.wall) groundSlab(*scene_, "Wall", Vec3(30.5f, 2, 0), Vec3(1, 4, 6));
}

Motorcycle_Controller& BikeWorld::spawn(const std::string& bikeTemplate) {
  auto tmpl = rt_.assets().load<Template>(bikeTemplate);
  Object* bike = instantiate(*scene_, *tmpl, Vec3(0, 0, 0), Quat(1, 0, 0, 0));
  if (!bike) throw std::runtime_error("cannot build " + bikeTemplate);
  auto* controller = bike->getComponent<Motorcycle_Controller>();
  if (!controller) throw std::runtime_error(bikeTemplate + " has no Motorcycle_Controller");
  // Read before any frame has run, so the rest height is the template's own pose. A second spawn
  // overwrites it for both bikes.
  frontRestY_ = controller->frontWheel->transform().position().y;
  return *controller;
}

float BikeWorld::frontWheelLift(const Motorcycle_Controller& bike) const {
  return bike.frontWheel->position().y - frontRestY_;
}

float BikeWorld::pitch(const Motorcycle_Controller& bike) const { return eulerFromQuat(bike.body->rotation()).z; }

}  // namespace tf::test
