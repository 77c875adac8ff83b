/*
 * Generates and shapes audio one sample at a time. A phase accumulator feeds the oscillators,
 * envelopes scale a level by time in seconds, and filters, noise and saturation colour the result.
 * Oscillators and envelopes are pure functions, while the accumulator, filters and brown noise
 * carry state between calls, so each signal needs its own instance, run in sample order.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Sound.h"

namespace tf::assetgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Polynomial band-limited step: the correction that turns a hard jump into a
// short smooth one, within one sample either side of it.
double polyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  // Just after the jump the correction climbs from -1 to 0; just before it, from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Floor also wraps negatives, so -0.25 gives 0.75, which pulse needs when p is below duty.
double wrap01(double x) { return x - std::floor(x); }

}  // namespace

float sine(double phase) { return float(std::sin(kTwoPi * phase)); }

float triangle(double phase) {
  const double p = wrap01(phase);
  return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float saw(double phase, double step) {
  const double p = wrap01(phase);
  // At p = 0 the raw -1 minus the correction's -1 gives 0, the middle of the jump.
  return float(2.0 * p - 1.0 - polyBlep(p, step));
}

float pulse(double phase, double step, double duty) {
  const double p = wrap01(phase);
  double value = p < duty ? 1.0 : -1.0;
  value += polyBlep(p, step);
  value -= polyBlep(wrap01(p - duty), step);
  return float(value);
}

double midiToHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

double Phase::advance(double hz) {
  // The phase before stepping is returned, so the first sample sits at the start phase; step()
  // matches this sample only after this call.
  const double current = phase_;
  step_ = hz / kSampleRate;
  phase_ = wrap01(phase_ + step_);
  return current;
}

float Adsr::level(double t, double held) const {
  if (t < 0.0) return 0.0f;
  auto heldLevel = [this](double u) {
    if (u < attack) return float(u / attack);
    u -= attack;
    if (u < decay) return float(1.0 - (1.0 - sustain) * (u / decay));
    return sustain;
  };
  if (t < held) return heldLevel(t);
  const double sinceRelease = t - held;
  if (sinceRelease >= release) return 0.0f;
  // Release fades from the level reached, not from sustain: with the defaults and held = 0.055, it
  // starts at 0.85 and is 0.425 after 0.1 s.
  return heldLevel(held) * float(1.0 - sinceRelease / release);
}

float decay(double t, double tau) { return t < 0.0 ? 0.0f : float(std::exp(-t / tau)); }

void OnePole::setCutoff(double cutoffHz) {
  coefficient_ = float(1.0 - std::exp(-kTwoPi * std::max(cutoffHz, 1.0) / kSampleRate));
}

float OnePole::lowpass(float in) {
  state_ += coefficient_ * (in - state_);
  return state_;
}

void Svf::set(double cutoffHz, double resonance) {
  // The tangent runs to infinity at half the sample rate, so the cutoff stops just short of it.
  const double limited = std::clamp(cutoffHz, 10.0, kSampleRate * 0.49);
  g_ = float(std::tan(M_PI * limited / kSampleRate));
  k_ = float(1.0 / std::max(resonance, 0.05));
}

Svf::Output Svf::process(float in) {
  // Solves the feedback loop for the current sample, so both states must still hold the previous
  // sample's values here.
  const float high = (in - (k_ + g_) * s1_ - s2_) / (1.0f + g_ * (k_ + g_));
  const float band = g_ * high + s1_;
  s1_ = g_ * high + band;
  const float low = g_ * band + s2_;
  s2_ = g_ * band + low;
  return {low, band, high};
}

float whiteNoise(Rng& rng) { return rng.bipolar(); }

float BrownNoise::next(Rng& rng) {
  // The leak keeps the walk from drifting off; the gain brings it back near ±1.
  state_ = state_ * 0.996f + rng.bipolar() * 0.06f;
  return state_ * 3.0f;
}

float saturate(float in, float drive) { return std::tanh(in * drive) / std::tanh(drive); }

}  // namespace tf::assetgen
