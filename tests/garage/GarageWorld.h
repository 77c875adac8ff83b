#pragma once
// The bike garage scene as the game ships it (content/scenes/BikeGarage.json), headless on
// a fresh save store, with the platform installed as the app installs it except that the
// voices are heard (which clip each started), analytics events are kept, and the scenes
// the garage asks for next are only recorded.
#include <functional>
#include <string>

#include "frontend/LevelSelectionHandler.h"
#include "garage/BikeSelection.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "tests/frontend/HeardSounds.h"
#include "tests/support/RecordingServices.h"

namespace tf::test {

using garage::BikeSelection;
using Bikes = BikeSelection::BikeStates;
using Levels = LevelSelectionHandler::LevelsState;

class GarageWorld {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  GarageWorld();
  ~GarageWorld();

  // A visit: the garage scene is loaded; `beforeFirstFrame` may change the store or the
  // scene's values before the controllers' first frame runs.
  void open(const std::function<void(GarageWorld&)>& beforeFirstFrame = {});
  void close();
  void run(double seconds);

  BikeSelection& garage() { return *garage_; }
  LevelSelectionHandler& levels() { return *levels_; }
  Store& store() { return *services_.store; }
  EventLog& events() { return *services_.events; }
  // The scenes asked for since the visit began, by the name asked for.
  const std::vector<std::string>& loads() const { return services_.scenes->loaded; }
  void makeMissing(const std::string& scene) { services_.scenes->missing.push_back(scene); }
  Object& at(const std::string& path);
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  bool press(const std::string& path);
  bool logged(const std::string& text) { return rt.log().contains(text); }
  // How often the sound-table entry ("Button", "Back") started since the last forget().
  int played(const std::string& sound);
  void forgetSounds() { heard_->forget(); }

  Runtime rt{11};

 private:
  RecordedServices services_;
  HeardSounds* heard_ = nullptr;
  std::unique_ptr<SceneSource> content_;
  BikeSelection* garage_ = nullptr;
  LevelSelectionHandler* levels_ = nullptr;
};

}  // namespace tf::test
