#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/Instruments.h"
#include "tools/assetgen/Sound.h"

namespace tf::assetgen {

// One bar of drums, 16 sixteenth steps per line: 'x' a full hit, 'o' a soft
// one, '.' nothing.
struct DrumBar {
  std::string kick = "................";
  std::string snare = "................";
  std::string hat = "................";
  std::string openHat = "................";
  bool clapOnSnare = false;  // hand claps on the snare's steps
};

// A run of bars sharing one groove.
struct Section {
  std::vector<std::string> chords;  // one chord name per bar
  std::string melody;               // the tune over the whole section; empty for none
  DrumBar drums;
  // 16 steps per bar: 'R' root, 'F' fifth, 'O' octave, '-' holds the last
  // note, '.' a rest.
  std::string bass = "R...............";
  // 16 steps per bar: a digit picks that note of the chord (counting up past
  // the chord into the next octave), '.' nothing.
  std::string arpeggio;
  bool pad = true;
  bool crashOnStart = false;
};

struct Song {
  double bpm;
  LeadTone lead;
  double arpeggioBellRatio;  // 0 plays the arpeggio on plucked strings
  uint64_t seed;
  std::vector<Section> sections;
};

// Renders a song as a stereo loop: every note's tail and every echo that runs
// past the end rings on at the start, so the loop has no seam.
Sound arrange(const Song& song);

}  // namespace tf::assetgen
