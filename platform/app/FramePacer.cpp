#include "platform/app/FramePacer.h"

#include <algorithm>

#include "platform/store/Store.h"

namespace tf {

namespace {
// A frame that arrives this close to its time needs no sleep: vsync, or the work
// itself, held it back already, and a sleep this short would only overshoot.
constexpr double kSlack = 0.0005;  // s
}  // namespace

void FramePacer::readSettings(const Store& store) {
  if (store.hasKey(kRateKey)) setTargetRate(store.getInt(kRateKey));
  if (store.hasKey(kBatterySaverKey)) setBatterySaver(store.getInt(kBatterySaverKey) != 0);
}

void FramePacer::setTargetRate(int framesPerSecond) { targetRate_ = std::clamp(framesPerSecond, 15, 240); }

FramePacer::Next FramePacer::next() const {
  const double frame = 1.0 / rate();
  if (timeScale_ > 0 && timeScale_ < 1) {
    // The world moves timeScale as fast: its picture needs that much of the rate. The
    // loop itself stays at least as fast as a still screen's, so a tap is answered.
    const double sceneEvery = frame / timeScale_;
    const double period = std::clamp(sceneEvery, frame, kStillPeriod);
    const bool sceneDue = sinceScene_ + period >= sceneEvery - kSlack;
    return {period, true, sceneDue ? DrawPolicy::Changes : DrawPolicy::KeepScene};
  }
  if (stillFrames_ >= kStillAfter) return {std::max(frame, kStillPeriod), true, DrawPolicy::Changes};
  return {frame, false, DrawPolicy::Changes};
}

double FramePacer::nextDue(double lastDue, double period, double now) {
  const double due = lastDue + period;
  return now - due > period ? now : due;
}

double FramePacer::sleepUntil(double due, double now) { return due - now <= kSlack ? 0 : due - now; }

void FramePacer::frameDone(double seconds, bool drewPicture, float timeScale) {
  const Next planned = next();
  sinceScene_ = planned.policy == DrawPolicy::KeepScene ? sinceScene_ + seconds : 0;
  stillFrames_ = drewPicture ? 0 : stillFrames_ + 1;
  timeScale_ = timeScale;
}

}  // namespace tf
