#pragma once
// A headless runtime with the platform modules a bike needs and a small riding world
// built in code: flat ground (in 20 m slabs), and optionally a ramp or a wall.
#include <filesystem>
#include <memory>
#include <string>

#include "bike/Motorcycle_Controller.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace tf::test {

struct TrackOptions {
  bool ramp = false;  // 2.5 m rise over 8 m, starting at x = 16
  bool wall = false;  // 4 m high, its face at x = 30: met at riding speed, about 12 m/s
};

class BikeWorld {
 public:
  BikeWorld();
  ~BikeWorld();

  Runtime& runtime() { return rt_; }
  Scene& scene() { return *scene_; }
  Input& input() { return *rt_.service<Input>(); }

  void buildTrack(const TrackOptions& options);
  // Spawns a bike template (e.g. "templates/bikes/Scrambler") with its wheels on the ground at x = 0.
  Motorcycle_Controller& spawn(const std::string& bikeTemplate);
  // Runs frames of 1/60 s; `each` is called before every frame.
  template <class Fn>
  void ride(float seconds, Fn&& each) {
    int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) {
      each();
      rt_.frame(1.f / 60);
    }
  }
  void ride(float seconds) {
    ride(seconds, [] {});
  }
  void hold(Key key, bool down) { input().setKey(key, down); }

  float frontWheelLift(const Motorcycle_Controller& bike) const;  // metres above its resting height
  float pitch(const Motorcycle_Controller& bike) const;           // frame's pitch, degrees in [0, 360)

 private:
  Runtime rt_{7};
  Scene* scene_ = nullptr;
  std::filesystem::path storeFile_;
  float frontRestY_ = 0;
};

// A file name no other test process or world uses at the same time.
std::string uniqueTempName(const std::string& stem);

}  // namespace tf::test
