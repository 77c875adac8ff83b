#pragma once
// A bike ridden headless at a chosen frame time, for measuring how it rides: on a level
// scene of the content folder (TestTrack, Level0), spawned by its level controller and
// ridden from GO, or on a bare track of a few profile points built here. Every frame it
// records what a rider would watch: where the bike is, how fast, its pitch, how high
// each wheel is off the ground, the flips counted and whether the rider came off.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bike/Motorcycle_Controller.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace tf::ride {

inline constexpr const char* kBikeNames[] = {"Scrambler", "Streetfire", "Mudhog"};
inline constexpr int kBikeCount = 3;
inline constexpr float kFrameTimes[] = {1.f / 30, 1.f / 60, 1.f / 120};

// One frame's look at the bike, taken after the frame ran.
struct Sample {
  float t = 0;                 // s since the ride began (GO on a level)
  Vec3 position{0};            // frame body, m
  Vec3 velocity{0};            // frame body, m/s
  Vec3 massVelocity{0};        // of the whole bike and rider's centre of mass, m/s
  float pitch = 0;             // frame pitch unwrapped from the start, degrees (+ nose up)
  float frontLift = 0;         // m between the front tyre and the ground below it
  float rearLift = 0;          // m between the rear tyre and the ground below it
  int backFlips = 0, frontFlips = 0;
  bool crashed = false;        // the rider has come off
  bool finished = false;       // the rider touched the finish
  bool airborne() const { return frontLift > 0.12f && rearLift > 0.12f; }
};

// A key pressed or let go, or the tilt set, at a time of the ride.
struct Step {
  float at;  // s since the ride began
  enum Kind { Press, Release, Tilt } kind;
  Key key = Key::Up;
  float tilt = 0;  // x of the device tilt, g
};
using Script = std::vector<Step>;
Step press(float at, Key key);
Step release(float at, Key key);
Step tilt(float at, float x);
// Holds `key` from `at` for `seconds`.
Script tap(float at, Key key, float seconds);

// A bare track: the ground's profile in the X-Y plane (x ascending), extruded 6 m deep.
struct Profile {
  std::vector<Vec2> points;
  static Profile flat(float length);
};

// Where a ride happens: a level scene of the content folder, or a bare track.
struct Course {
  std::string scene;  // empty: the bare track below
  Profile track;
  static Course level(const std::string& name) { return {name, {}}; }
  static Course bare(Profile p) { return {{}, std::move(p)}; }
};

class RideRig {
 public:
  struct Options {
    int bike = 0;
    int rider = 0;
    float frameTime = 1.f / 60;
    // Store values set before the level loads ("MobileControlType", ...).
    std::function<void(class Store&)> settings;
    // Template overrides laid over every bike for this ride ("Motorcycle_Controller.speed": 80).
    Json bikeOverrides;
    // On a level: steps timed before GO (negative times, the countdown being 4 s long).
    Script beforeGo;
    // Ridden on a phone: the device reports a tilt (a desktop reports none).
    bool phone = false;
  };

  // A level scene of the content folder, run until its controls are handed over.
  RideRig(const std::string& scene, const Options& options);
  // A bare track, the bike set down at x = 0 and left to settle for half a second.
  RideRig(const Profile& track, const Options& options);
  static std::unique_ptr<RideRig> on(const Course& course, const Options& options);
  ~RideRig();
  RideRig(const RideRig&) = delete;
  RideRig& operator=(const RideRig&) = delete;

  Runtime& runtime() { return rt_; }
  Input& input() { return *rt_.service<Input>(); }
  Motorcycle_Controller& bike() { return *Motorcycle_Controller::instance; }
  float frameTime() const { return dt_; }

  // Plays the script's steps as their times come, frame by frame, for `seconds`;
  // `each` sees every sample and may press keys itself (a rider reacting).
  void ride(float seconds, const Script& script = {}, const std::function<void(const Sample&)>& each = {});
  // Plays frames until `until` holds for a sample or `limit` seconds pass; true if it held.
  bool rideUntil(float limit, const std::function<bool(const Sample&)>& until, const Script& script = {});

  const Sample& last() const { return samples_.back(); }
  const std::vector<Sample>& samples() const { return samples_; }
  float now() const { return samples_.empty() ? 0.f : samples_.back().t; }

 private:
  void install(const Options& options);
  void frame(const Script& script, size_t& next);
  void apply(const Step& step);
  Sample look();
  float liftOf(const Ref<RigidBody>& wheel);

  Runtime rt_{11};
  ScriptHost host_;
  std::filesystem::path dir_;
  float dt_ = 1.f / 60;
  double rideStart_ = 0;  // unscaled time at which the ride began, s
  float startPitch_ = 0, lastPitch_ = 0, turned_ = 0;
  std::vector<Sample> samples_;
};

// The pitch of a ride's first sample at or after time t, degrees.
float pitchAt(const std::vector<Sample>& samples, float t);
// Where the frame was at time t, between the samples either side.
Vec3 positionAt(const std::vector<Sample>& samples, float t);

}  // namespace tf::ride
