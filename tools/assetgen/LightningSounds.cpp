#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Effects.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {
namespace {

// How one flicker's crackle differs from the next.
struct Flicker {
  double seconds;
  int sparks;         // discharges in the burst
  double bodyHz;      // the buzz under them
  double crackleHz;   // centre of the crackle's band
  uint64_t seed;
};

constexpr Flicker kFlickers[] = {
    {0.35, 5, 120.0, 3200.0, 1701},
    {0.45, 8, 95.0, 2400.0, 1702},
    {0.28, 4, 150.0, 4200.0, 1703},
};

// Both stream loops last 2 s, and every tone in them makes whole cycles in that
// time, so the loop's end runs straight on into its start.
constexpr double kStreamSeconds = 2.0;

}  // namespace

Sound lightningImpact() {
  Rng rng(1601);
  Svf crack(3000.0, 0.7);
  Svf snap(900.0, 1.5);
  BrownNoise deep;
  OnePole rumbleFilter(220.0);
  OnePole subsonic(30.0);
  Sound sound = renderMono(1.4, [&](double t) {
    const float noise = whiteNoise(rng);
    // The air tears first (a few milliseconds of broadband crack), then the snap of
    // the discharge rings briefly, then a short rumble follows.
    const float tear = crack.process(noise).high * decay(t, 0.008) * 2.5f;
    const float ring = snap.process(noise).band * decay(t, 0.06) * 1.5f;
    const float rumble = subsonic.highpass(rumbleFilter.lowpass(deep.next(rng))) * decay(t, 0.45) *
                         std::min(1.0f, float(t / 0.03)) * 3.0f;
    return tear + ring + rumble;
  });
  for (float& s : sound.samples) s = saturate(s, 1.5f);
  normalize(sound, 0.9f);
  fadeIn(sound, 0.001);
  fadeOut(sound, 0.3);
  return sound;
}

Sound lightningFlicker(int variant) {
  if (variant < 1 || variant > 3) throw std::invalid_argument("no flicker variant " + std::to_string(variant));
  const Flicker& f = kFlickers[variant - 1];
  Rng rng(f.seed);
  std::vector<double> sparkAt(size_t(f.sparks));
  for (double& at : sparkAt) at = rng.range(0.0f, float(f.seconds * 0.6));
  std::sort(sparkAt.begin(), sparkAt.end());
  Phase buzz;
  Svf crackle(f.crackleHz, 1.8);
  OnePole body(600.0);
  Sound sound = renderMono(f.seconds, [&](double t) {
    // Each discharge is a sharp burst of crackle; a buzz hums while they come.
    float bursts = 0.0f;
    for (double at : sparkAt)
      if (t >= at) bursts += decay(t - at, 0.012);
    const float crack = crackle.process(whiteNoise(rng)).band * bursts * 2.0f;
    const float hum = body.lowpass(saw(buzz.advance(f.bodyHz), buzz.step())) * decay(t, f.seconds * 0.3) * 0.5f;
    return saturate(crack + hum, 2.0f);
  });
  normalize(sound, 0.85f);
  fadeIn(sound, 0.002);
  fadeOut(sound, 0.06);
  return sound;
}

Sound lightningStream(bool high) {
  Rng rng(high ? 1802 : 1801);
  const size_t frames = framesFor(kStreamSeconds);
  // The steady part: a buzz of harmonics of the mains-like hum (the low loop) or a
  // thin whine an octave and a fifth up (the high loop), wobbling 3 times a loop.
  const double hum = high ? 330.0 : 55.0;
  const int harmonics = high ? 4 : 8;
  Sound sound = Sound::mono(frames);
  for (size_t i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    float tone = 0.0f;
    for (int h = 1; h <= harmonics; ++h) tone += float(std::sin(2.0 * M_PI * hum * h * t)) / float(h);
    const float wobble = 0.75f + 0.25f * float(std::sin(2.0 * M_PI * 1.5 * t));
    sound.samples[i] = tone * wobble * 0.5f;
  }
  // The crackle of the arc over it: band-passed noise in irregular bursts, filtered
  // round the loop twice so its end meets its start.
  std::vector<float> crackle(frames);
  float gate = 0.0f;
  for (float& s : crackle) {
    if (rng.chance(high ? 0.0015 : 0.0006)) gate = 1.0f;
    gate *= high ? 0.9992f : 0.9996f;
    s = whiteNoise(rng) * (0.25f + gate);
  }
  Svf band(high ? 5000.0 : 1500.0, 0.9);
  processLoop(crackle, [&band](float s) { return band.process(s).band; });
  for (size_t i = 0; i < frames; ++i) sound.samples[i] += crackle[i] * (high ? 0.8f : 0.5f);
  for (float& s : sound.samples) s = saturate(s, 1.5f);
  normalize(sound, 0.8f);
  return sound;
}

}  // namespace tf::assetgen
