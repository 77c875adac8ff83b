#pragma once

#include "tools/assetgen/Sound.h"

namespace tf::assetgen {

// The music loops, stereo, each longer than 30 s and seamless.
Sound menuTheme();  // easy-going, 96 bpm, C major
Sound rideTheme();  // driving, 140 bpm, A minor
Sound shopTheme();  // bouncy, 112 bpm, F major: the outfit shop

}  // namespace tf::assetgen
