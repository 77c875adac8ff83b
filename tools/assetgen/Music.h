#pragma once

#include "tools/assetgen/Sound.h"

namespace tf::assetgen {

// The two music loops, stereo, each longer than 30 s and seamless.
Sound menuTheme();  // easy-going, 96 bpm, C major
Sound rideTheme();  // driving, 140 bpm, A minor

}  // namespace tf::assetgen
