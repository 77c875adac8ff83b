/*
 * Moves the object it sits on, usually with a Camera, through a list of stops. The tour alternates
 * between two phases: holdThenGo waits at a stop and calls travelTo, whose move tween calls
 * arrive, which starts the next hold. The shared state is heading_, the stop last reached or now
 * aimed at, and travelling_, which tells those two cases apart. Disabling the component or
 * switching touring off halts both phases, and resume picks up from that state.
 */
#include "showcase/CameraTour.h"

#include <cstdio>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace tf {

void TourStop::describeRecord(Fields<TourStop>& f) {
  f.TF_FIELD(name).TF_FIELD(position).TF_FIELD(lookAt).TF_FIELD(fieldOfView);
}

void CameraTour::describe(ClassBuilder<CameraTour>& c) {
  c.TF_FIELD(stops)
      .TF_FIELD(travelSeconds)
      .TF_FIELD(holdSeconds)
      .TF_FIELD(pace)
      .TF_FIELD(loop)
      .TF_FIELD(touring)
      .TF_FIELD(ease)
      .TF_STATE(arrivals)
      .TF_OP(Next)
      .TF_OP(GoTo)
      .TF_OP(SetTouring)
      .TF_OP(SetPace);
}

namespace {

std::string seconds(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f s", t);
  return buf;
}

}  // namespace

bool CameraTour::valid() {
  // The first problem found is logged once and remembered, so correcting the fields afterwards
  // does not revive this tour.
  if (broken_) return false;
  std::string problem;
  if (stops.empty()) problem = "it has no stops";
  // A stop needs a viewing direction, and lookRotation cannot take one from two points that
  // practically coincide.
  for (size_t i = 0; i < stops.size() && problem.empty(); ++i)
    if (glm::length(stops[i].lookAt - stops[i].position) < 1e-3f)
      problem = "stop " + std::to_string(i) + " \"" + stops[i].name + "\" looks at its own position";
  if (problem.empty() && (travelSeconds < 0 || holdSeconds < 0)) problem = "travelSeconds and holdSeconds cannot be negative";
  if (problem.empty() && pace <= 0) problem = "pace must be above 0";
  if (problem.empty()) return true;
  log("CameraTour on " + object().path() + ": " + problem + "; the camera stays put");
  broken_ = true;
  return false;
}

void CameraTour::start() {
  // Until this is set, onEnable and SetTouring leave the motion alone, so nothing moves before the
  // first stop is in place.
  begun_ = true;
  if (!valid()) return;
  // The tour opens on its first stop, so the first picture is a composed one.
  const TourStop& first = stops[0];
  transform().setPositionAndRotation(first.position, lookRotation(first.lookAt - first.position));
  if (first.fieldOfView > 0)
    if (auto* camera = object().getComponent<Camera>()) camera->fieldOfView = first.fieldOfView;
  heading_ = 0;
  log("camera tour starts at \"" + first.name + "\"");
  if (touring && stops.size() > 1) hold_ = startRoutine(holdThenGo());
}

void CameraTour::onEnable() {
  if (begun_ && touring && valid()) resume();
}

void CameraTour::resume() {
  // A leg cut short is finished first; standing at a stop, the hold starts again.
  if (travelling_) {
    // The leg restarts from where the camera now stands and gets the full leg time again, however
    // little distance is left.
    travelTo(heading_);
  } else if (stops.size() > 1 && !(heading_ == static_cast<int>(stops.size()) - 1 && !loop)) {
    hold_ = startRoutine(holdThenGo());
  }
}

void CameraTour::onDisable() { halt(); }

// Leaves travelling_ as it is, which is how resume knows that a leg was cut short.
void CameraTour::halt() {
  move_.cancel();
  turn_.cancel();
  zoom_.cancel();
  stopRoutine(hold_);
  hold_ = {};
}

void CameraTour::travelTo(int stop) {
  // Ends the previous leg and any pending hold first; otherwise the old move could still report an
  // arrival, or the hold could start a second leg.
  halt();
  heading_ = stop;
  travelling_ = true;
  const TourStop& s = stops[static_cast<size_t>(stop)];
  // A pace of 2 turns 6 travel seconds into a 3 second leg.
  float legSeconds = travelSeconds / pace;
  Tweens& tweens = Tweens::of(runtime());
  Object& self = object();
  // Only the move reports completion, so arrive runs once per leg even though up to three tweens
  // share it.
  move_ = tweens.move(self, s.position, legSeconds).setEase(ease).onComplete([this] { arrive(); });
  turn_ = tweens.rotate(self, eulerFromQuat(lookRotation(s.lookAt - s.position)), legSeconds).setEase(ease);
  // A field of view of 0 or less means the stop keeps the current zoom.
  if (s.fieldOfView > 0)
    if (auto* camera = self.getComponent<Camera>())
      zoom_ = tweens.field(*camera, "fieldOfView", s.fieldOfView, legSeconds).setEase(ease);
}

void CameraTour::arrive() {
  travelling_ = false;
  ++arrivals;
  const TourStop& s = stops[static_cast<size_t>(heading_)];
  log("camera tour reached stop " + std::to_string(heading_) + " \"" + s.name + "\" at " + seconds(time().time));
  bool last = heading_ == static_cast<int>(stops.size()) - 1;
  // With four stops, index 3 ends the tour unless it loops. The camera stays there until Next or
  // GoTo sends it on.
  if (last && !loop) {
    log("camera tour finished");
    return;
  }
  if (touring) hold_ = startRoutine(holdThenGo());
}

Routine CameraTour::holdThenGo() {
  co_await wait(holdSeconds);
  // Drops the handle before travelTo, whose halt would otherwise stop the very routine that is
  // running here.
  hold_ = {};
  travelTo(after(heading_));
}

void CameraTour::Next() {
  if (!valid()) return;
  // Standing still, the next stop is the one after this; on the way, the one after the goal.
  travelTo(after(heading_));
}

void CameraTour::GoTo(int stop) {
  if (!valid()) return;
  if (stop < 0 || stop >= static_cast<int>(stops.size())) {
    log("CameraTour on " + object().path() + ": there is no stop " + std::to_string(stop) + " (it has " +
        std::to_string(stops.size()) + ")");
    return;
  }
  travelTo(stop);
}

void CameraTour::SetTouring(bool on) {
  if (on == touring) return;
  touring = on;
  // Before start only the flag changes, and start reads it when it decides whether to begin
  // holding.
  if (!begun_ || !valid()) return;
  if (on) resume();
  else halt();
}

void CameraTour::SetPace(float factor) {
  // Written as a negation so that NaN is rejected too, along with zero and negative factors.
  if (!(factor > 0)) {
    log("CameraTour on " + object().path() + ": pace " + std::to_string(factor) + " ignored, it must be above 0");
    return;
  }
  pace = factor;  // from the next leg on
}

}  // namespace tf
