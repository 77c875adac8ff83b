#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace tf {

class Object;
class Component;

// Adds to `out` the clip's events that playback passes going from `from` to `to`
// (seconds of unwrapped playing time: a looping clip's second pass runs from its
// length to twice that). Events exactly at `from` count only when `fromStart` is set,
// so an event at 0 fires once when the clip starts and not again on the next frame.
void passedEvents(const AnimationClip& clip, double from, double to, bool loop, bool fromStart,
                  std::vector<ClipEvent>& out);

// Calls each event's operation on every component of `target` that has it. An
// argument that does not fit the operation is logged as `owner`'s and skipped; the
// owner's name is only spelled out then, so firing events allocates nothing.
void fireEvents(Object& target, const std::vector<ClipEvent>& events, const Component& owner);

}  // namespace tf
