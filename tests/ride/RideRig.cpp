/*
 * Runs the game headless, one fixed-length frame at a time. Both constructors go through
 * install(), which fills the runtime over a throwaway store, then put a bike on a level or a bare
 * track, set the ride's zero time and pitch and take the first sample. After that ride() and
 * rideUntil() drive frame(), which applies the script steps that are due, runs the runtime and
 * appends what look() sees. The bike is reached through a static instance and its crash and
 * control flags are static, so two rigs alive at once would share them.
 */
#include "tests/ride/RideRig.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bike/Register.h"
#include "levelplay/Register.h"
#include "levelplay/ScoreStats.h"
#include "levelplay/TimerCount.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Platform.h"
#include "platform/app/Settings.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/Store.h"
#include "props/Register.h"
#include "services/Register.h"

namespace tf::ride {

Step press(float at, Key key) { return {at, Step::Press, key}; }
Step release(float at, Key key) { return {at, Step::Release, key}; }
Step tilt(float at, float x) { return {at, Step::Tilt, Key::Up, x}; }
Script tap(float at, Key key, float seconds) { return {press(at, key), release(at + seconds, key)}; }

// The length is the x of the far end, not the track's size: flat(400) runs from -20 to 400.
Profile Profile::flat(float length) { return {{{-20, 0}, {length, 0}}}; }

namespace {

constexpr float kSettle = 0.5f;     // s a bare-track bike stands before its ride begins
constexpr float kStartLimit = 10;  // s a level may take to hand over its controls
constexpr float kCountdown = 4;    // s from a level's load to GO

std::string uniqueDir() {
  static int count = 0;
  return "tf_ride_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
}

// The track as a level authors it: a profile drawn, collided with and tagged "Ground".
Json trackJson(const Profile& track) {
  Json points = Json::array();
  // Long straight runs are cut into 20 m pieces, as the levels do: a wheel on one
  // triangle hundreds of metres long loses its contact, and every joint knocks it.
  for (size_t i = 0; i < track.points.size(); ++i) {
    Vec2 p = track.points[i];
    if (i > 0) {
      Vec2 from = track.points[i - 1];
      // Pieces are counted along x: a run from -20 to 90 is 110 m, so ceil(5.5) = 6 pieces of 18.3
      // m with 5 points added, while a drop only 0.2 m across stays one piece.
      int pieces = static_cast<int>(std::ceil((p.x - from.x) / 20.f));
      for (int k = 1; k < pieces; ++k) {
        Vec2 q = from + (p - from) * (static_cast<float>(k) / static_cast<float>(pieces));
        points.push_back({q.x, q.y});
      }
    }
    points.push_back({p.x, p.y});
  }
  return Json{{"name", "Track"},
              {"tag", "Ground"},
              {"components",
               {{{"type", "MeshFilter"}, {"profile", points}, {"depth", 6}, {"thickness", 1.0}},
                {{"type", "MeshCollider"}},
                {{"type", "TrackSurface"}}}}};
}

}  // namespace

void RideRig::install(const Options& options) {
  dt_ = options.frameTime;
  rt_.log().setEcho(false);
  installContent(rt_, TF_CONTENT_DIR);
  dir_ = std::filesystem::temp_directory_path() / uniqueDir();
  std::filesystem::remove_all(dir_);
  Store& store = rt_.provide(Store::open(dir_ / "store.db", [](const std::string&) {}));
  store.setInt("Tutorial", 1);  // no first-start tutorial holding the controls back
  store.setInt("SelectedBike", options.bike);
  store.setInt("SelectedPlayer", options.rider);
  // Runs after the defaults so that it can override them, and before applySettings.
  if (options.settings) options.settings(store);
  CommandLine cl;
  cl.mode = RunMode::Headless;
  cl.fixedDt = dt_;
  host_.store = &store;
  installPlatform(rt_, cl, host_);
  if (options.phone) input().setTiltSensor(true);
  applySettings(rt_);
  registerServices(rt_);
  registerBike(rt_);
  registerProps(rt_);
  registerLevelplay(rt_);
  // Static, so it would carry over from an earlier rig in the same process.
  Motorcycle_Controller::score = 0;
  // The asset cache hands the level the very templates changed here.
  if (options.bikeOverrides.is_object())
    for (const char* name : kBikeNames) {
      auto bike = rt_.assets().load<Template>(std::string("templates/bikes/") + name);
      // The template's root is const, so a copy is merged and swapped in; keys of the same name
      // are replaced and the others kept. This has to happen before a bike is built from the
      // template.
      Json root = *bike->root;
      Json& overrides = root["overrides"];
      if (!overrides.is_object()) overrides = Json::object();
      overrides.update(options.bikeOverrides);
      bike->root = std::make_shared<const Json>(std::move(root));
    }
}

RideRig::RideRig(const std::string& scene, const Options& options) {
  install(options);
  std::string error;
  if (!rt_.loadSceneNow(scene, &error)) throw std::runtime_error(error);
  const double loaded = rt_.time().unscaledTime;
  size_t next = 0;
  for (float waited = 0; waited < kStartLimit; waited += dt_) {
    const double untilGo = loaded + kCountdown - rt_.time().unscaledTime;
    // A step at -0.5 is due once 0.5 s of the countdown is left, 3.5 s after loading. The
    // hundredth of a frame absorbs rounding, which could otherwise delay a step by a whole frame.
    for (; next < options.beforeGo.size() && -options.beforeGo[next].at >= untilGo - dt_ * 0.01f; ++next)
      apply(options.beforeGo[next]);
    rt_.frame(dt_);
    if (TimerCount* clock = TimerCount::instance.get(); clock && clock->timerIsRunning) break;
  }
  if (!Motorcycle_Controller::instance) throw std::runtime_error(scene + " spawned no bike");
  rideStart_ = rt_.time().fixedTime;
  // Set before the first look(), which would otherwise count the bike's starting angle as a turn.
  startPitch_ = lastPitch_ = eulerFromQuat(bike().body->rotation()).z;
  samples_.push_back(look());
}

RideRig::RideRig(const Profile& track, const Options& options) {
  install(options);
  Scene& scene = rt_.newScene("RideLab");
  Template ground{"ride/Track.json", std::make_shared<const Json>(trackJson(track))};
  instantiate(scene, ground);
  scene.createObject("Score").addComponent<ScoreStats>();
  auto bikeTemplate = rt_.assets().load<Template>(std::string("templates/bikes/") + kBikeNames[options.bike]);
  if (!instantiate(scene, *bikeTemplate, Vec3(0, 0, 0), Quat(1, 0, 0, 0)))
    throw std::runtime_error(std::string("cannot build ") + kBikeNames[options.bike]);
  for (float waited = 0; waited < kSettle; waited += dt_) rt_.frame(dt_);
  rideStart_ = rt_.time().fixedTime;
  startPitch_ = lastPitch_ = eulerFromQuat(bike().body->rotation()).z;
  samples_.push_back(look());
}

std::unique_ptr<RideRig> RideRig::on(const Course& course, const Options& options) {
  return course.scene.empty() ? std::make_unique<RideRig>(course.track, options)
                              : std::make_unique<RideRig>(course.scene, options);
}

RideRig::~RideRig() {
  rt_.unloadScene();
  // The error code keeps a failed delete from throwing out of the destructor, which would end the
  // process.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

float RideRig::liftOf(const Ref<RigidBody>& wheel) {
  if (!wheel) return 0;
  float radius = 0;
  if (auto* sphere = wheel->object().getComponent<SphereCollider>())
    radius = sphere->radius() * wheel->transform().lossyScale().x;
  static const uint32_t ground = 1u << 0;  // the track is on the default layer
  RaycastHit hit;
  Vec3 from = wheel->position();
  // The ray goes straight down in the world, whatever the bike's angle. On a slope a touching tyre
  // reads a little above 0: a radius of 0.3 on 30 degrees gives 0.3 / cos 30 - 0.3 = 0.046 m.
  if (!Physics::raycast(*rt_.scene(), from, Vec3(0, -1, 0), 100, ground, hit)) return 100;
  return hit.distance - radius;
}

Sample RideRig::look() {
  Motorcycle_Controller& b = bike();
  Sample s;
  s.t = static_cast<float>(rt_.time().fixedTime - rideStart_);
  s.position = b.body->position();
  s.velocity = b.body->velocity();
  float mass = 0;
  for (RigidBody* body : b.object().getComponentsInChildren<RigidBody>()) {
    mass += body->mass();
    s.massVelocity += body->mass() * body->velocity();
  }
  if (mass > 0) s.massVelocity /= mass;
  float z = eulerFromQuat(b.body->rotation()).z;
  // Adds the shortest turn since the last frame, so 350 to 10 counts as +20 and a full flip adds
  // up to 360 instead of wrapping. It holds while the bike turns less than 180 degrees a frame.
  turned_ += deltaAngle(lastPitch_, z);
  lastPitch_ = z;
  s.pitch = deltaAngle(0, startPitch_) + turned_;
  s.frontLift = liftOf(b.frontWheel);
  s.rearLift = liftOf(b.rearWheel);
  if (ScoreStats* stats = ScoreStats::instance.get()) {
    s.backFlips = stats->BackFlipCount;
    s.frontFlips = stats->FrontFlipCount;
  }
  s.crashed = Motorcycle_Controller::crash;
  // Losing the controls without a crash is what counts as finished.
  s.finished = !Motorcycle_Controller::isControllable && !s.crashed;
  return s;
}

void RideRig::apply(const Step& s) {
  if (s.kind == Step::Tilt)
    input().setTilt(Vec3(s.tilt, 0, -1));
  else
    input().setKey(s.key, s.kind == Step::Press);
}

void RideRig::frame(const Script& script, size_t& next) {
  // The last sample's time is when this frame begins. Steps must be in time order, since the loop
  // below stops at the first that is not yet due.
  const float t = now();
  // A step falls on the first frame that begins at or after its time.
  for (; next < script.size() && script[next].at <= t + dt_ * 0.01f; ++next) apply(script[next]);
  rt_.frame(dt_);
  samples_.push_back(look());
}

void RideRig::ride(float seconds, const Script& script, const std::function<void(const Sample&)>& each) {
  size_t next = 0;
  const float end = now() + seconds;
  // The half frame stops rounding from adding a frame: at 1/60 s, 0.25 s is 15 frames even if
  // now() has reached only 0.2499.
  while (now() + dt_ * 0.5f < end) {
    frame(script, next);
    if (each) each(last());
  }
}

bool RideRig::rideUntil(float limit, const std::function<bool(const Sample&)>& until, const Script& script) {
  size_t next = 0;
  const float end = now() + limit;
  while (now() + dt_ * 0.5f < end) {
    frame(script, next);
    // Tested after the frame, so on success last() is the sample that met the condition, and
    // callers take their times and angles from it.
    if (until(last())) return true;
  }
  return false;
}

float pitchAt(const std::vector<Sample>& samples, float t) {
  for (const Sample& s : samples)
    if (s.t >= t) return s.pitch;
  return samples.empty() ? 0.f : samples.back().pitch;
}

Vec3 positionAt(const std::vector<Sample>& samples, float t) {
  for (size_t i = 1; i < samples.size(); ++i) {
    const Sample &a = samples[i - 1], &b = samples[i];
    if (b.t < t) continue;
    // Samples at 4.99 s and 5.01 s put t = 5 halfway, at f = 0.5. Samples of equal time would
    // divide by zero, so the later one is taken; the clamp covers a t before the first sample.
    float f = b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.f;
    return glm::mix(a.position, b.position, std::clamp(f, 0.f, 1.f));
  }
  return samples.empty() ? Vec3(0) : samples.back().position;
}

}  // namespace tf::ride
