#pragma once

#include <vector>

#include "tools/assetgen/Sound.h"

namespace tf::assetgen {

// Runs `process` over a loop twice and keeps the second pass, so every filter
// enters the loop in the state it leaves it in: no click at the seam.
template <class Process>
void processLoop(std::vector<float>& samples, Process&& process) {
  for (float s : samples) process(s);
  for (float& s : samples) s = process(s);
}

// A small room: parallel damped combs into series all-passes per channel, the
// right channel's delays a little longer so the tail spreads in stereo.
class Reverb {
 public:
  // `roomSize` in [0, 1) sets the tail length; `damping` in [0, 1] darkens it.
  Reverb(float roomSize, float damping, int channel);
  float process(float in);

 private:
  struct Comb {
    std::vector<float> buffer;
    size_t at = 0;
    float filtered = 0.0f;
  };
  struct AllPass {
    std::vector<float> buffer;
    size_t at = 0;
  };
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
  float feedback_;
  float damping_;
};

// Mixes a reverberated copy of `source` into `target` (same length and
// channels). With `loop`, the tail of the end rings on into the start.
void addReverb(Sound& target, const Sound& source, float wet, float roomSize, bool loop);

// Echoes of `source` into `target`, `delaySeconds` apart, each `feedback`
// times the last; the right channel's echo is offset for width.
void addEcho(Sound& target, const Sound& source, double delaySeconds, float feedback, float wet, bool loop);

}  // namespace tf::assetgen
