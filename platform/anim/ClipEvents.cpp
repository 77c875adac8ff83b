/*
 * Collects the events between two playing times and sends them as messages to an object; the two
 * steps are separate, so collecting calls nothing.
 */
#include "platform/anim/ClipEvents.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
// A frame long enough to pass more loops than this is a stall; its events would
// only pile up calls in one frame.
constexpr double kMaxLoopsPerStep = 4;
}  // namespace

void passedEvents(const AnimationClip& clip, double from, double to, bool loop, bool fromStart,
                  std::vector<ClipEvent>& out) {
  if (clip.events.empty() || to < from) return;
  auto passed = [&](double t) { return (t > from || (fromStart && t >= from)) && t <= to; };
  double length = clip.length;
  if (!loop || length <= 0) {
    // An event placed past the end is moved to the end so that it still fires.
    for (const ClipEvent& e : clip.events)
      if (passed(std::min<double>(e.time, std::max(length, 0.0)))) out.push_back(e);
    return;
  }
  // With length 2, going from 1.5 to 4.5 covers loops 0 to 2, so an event at 0.5 is tried at 0.5,
  // 2.5 and 4.5, and the last two are added.
  double firstLoop = std::floor(from / length);
  double lastLoop = std::min(std::floor(to / length), firstLoop + kMaxLoopsPerStep);
  for (double k = firstLoop; k <= lastLoop; ++k)
    for (const ClipEvent& e : clip.events)
      if (passed(k * length + e.time)) out.push_back(e);
}

void fireEvents(Object& target, const std::vector<ClipEvent>& events, const Component& owner) {
  for (const ClipEvent& e : events) {
    // Caught per event, so the later ones still fire; other exception types pass to the caller.
    try {
      sendMessage(target, e.operation, e.argument.get());
    } catch (const FieldError& error) {
      target.runtime().log().write(owner.className() + " on " + owner.object().path() + ": event " + e.operation +
                                   ": " + error.what());
    }
  }
}

}  // namespace tf
