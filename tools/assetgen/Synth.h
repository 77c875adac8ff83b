#pragma once

#include "tools/assetgen/Rng.h"

namespace tf::assetgen {

// Oscillators take their phase in cycles, [0, 1). The band-limited ones also
// take the phase step per sample so they can round off their jumps, which
// keeps high notes from aliasing into a metallic hiss.
float sine(double phase);
float triangle(double phase);
float saw(double phase, double step);
float pulse(double phase, double step, double duty);

double midiToHz(double midiNote);

// A phase accumulator: call `advance(hz)` once per sample.
class Phase {
 public:
  explicit Phase(double start = 0.0) : phase_(start) {}
  // Returns the phase of this sample and steps on by `hz` / sample rate.
  double advance(double hz);
  double step() const { return step_; }

 private:
  double phase_;
  double step_ = 0.0;
};

// Attack, decay and release in seconds; sustain as a level in [0, 1].
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.2f;

  // Level `t` seconds after the note starts, for a key held `held` seconds.
  float level(double t, double held) const;
};

// e^(-t / tau), tau in seconds.
float decay(double t, double tau);

// One-pole filter; the cheapest way to darken or thin a signal.
class OnePole {
 public:
  explicit OnePole(double cutoffHz = 1000.0) { setCutoff(cutoffHz); }
  void setCutoff(double cutoffHz);
  float lowpass(float in);
  float highpass(float in) { return in - lowpass(in); }

 private:
  float coefficient_ = 0.0f;
  float state_ = 0.0f;
};

// State-variable filter (trapezoidal form): stable while its cutoff sweeps,
// which the whooshes and filter envelopes rely on.
class Svf {
 public:
  struct Output {
    float low, band, high;
  };
  Svf(double cutoffHz = 1000.0, double resonance = 0.7) { set(cutoffHz, resonance); }
  // `resonance` is Q: 0.5 is gentle, above 5 it starts to ring.
  void set(double cutoffHz, double resonance);
  Output process(float in);

 private:
  float g_ = 0.0f, k_ = 0.0f;
  float s1_ = 0.0f, s2_ = 0.0f;
};

// Noise colours. Brown noise is leaky-integrated white noise: the rumble of
// thunder and of an engine's body.
float whiteNoise(Rng& rng);
class BrownNoise {
 public:
  float next(Rng& rng);

 private:
  float state_ = 0.0f;
};

// tanh saturation: adds harmonics to a tone and tames peaks smoothly.
float saturate(float in, float drive);

}  // namespace tf::assetgen
