#pragma once
#include "platform/core/EnumNames.h"

namespace tf {

// How a positional source fades between its minimum and maximum distance.
// Logarithmic: gain = minDistance / distance. Linear: from 1 at minDistance down to 0
// at maxDistance. Both hold full volume inside minDistance.
enum class AudioRolloffMode { Logarithmic, Linear };

}  // namespace tf

TF_ENUM(tf::AudioRolloffMode, "Logarithmic", "Linear");
