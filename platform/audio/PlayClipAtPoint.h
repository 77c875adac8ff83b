#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Asset.h"
#include "platform/core/Math.h"

namespace tf {

class Runtime;
class Object;

// Plays the clip once, fully positional, from a temporary object "One shot audio" at
// `position` (world, metres) in the active scene; the object destroys itself when
// the clip has finished. Returns it, or nullptr when there is no scene or no clip.
Object* playClipAtPoint(Runtime& runtime, const Asset<AudioClip>& clip, const Vec3& position, float volume = 1);

}  // namespace tf
