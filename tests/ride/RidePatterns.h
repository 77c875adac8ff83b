#pragma once
// How players ride a level: fourteen input patterns a new player produces, timed from GO.
#include <string>
#include <vector>

#include "tests/ride/RideRig.h"

namespace tf::ride {

struct Pattern {
  std::string name;
  Script script;
};

// Throttle held from GO, started early or late, pulsed, let go before the kicker, short
// lean taps on the ground and in the air, half throttle, brake dabs and tilt jitter.
// `kickerAt` is the ride time (s) at which throttle held from GO reaches the kicker.
std::vector<Pattern> playerPatterns(float kickerAt);

}  // namespace tf::ride
