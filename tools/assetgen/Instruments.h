#pragma once

#include <vector>

#include "tools/assetgen/Rng.h"

namespace tf::assetgen {

// The voices of the music and the jingles. Each renders one mono note at
// unit loudness: `held` seconds of key-down plus the voice's own release tail.

std::vector<float> kick();
std::vector<float> snare(Rng& rng);
std::vector<float> clap(Rng& rng);
std::vector<float> hiHat(Rng& rng, bool open);
std::vector<float> crash(Rng& rng);

// Plucky filtered saw; its filter closes fast, so a bass line stays punchy.
std::vector<float> bass(double hz, double held);
// Three detuned saws with a slow attack: the chord bed.
std::vector<float> pad(double hz, double held, Rng& rng);
// A plucked string (a delay line fed with noise, damped each round trip).
std::vector<float> pluck(double hz, double seconds, Rng& rng);
// Two-operator FM. `ratio` 1 sounds like an electric piano, 3.5 like a bell.
std::vector<float> bell(double hz, double seconds, double ratio);

enum class LeadTone {
  Soft,    // triangle and a little pulse: a whistle-like tune for the menu
  Bright,  // detuned saws through an opening filter: a synth lead for riding
};
// Vibrato fades in after the attack, so short notes stay clean.
std::vector<float> lead(double hz, double held, LeadTone tone);
// Saw pair whose filter opens with loudness, as a horn's tone brightens.
std::vector<float> brass(double hz, double held);

}  // namespace tf::assetgen
