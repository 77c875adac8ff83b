// The level props' sounds: what a rider hears when a zone or a prop reacts.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/Effects.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {
namespace {

constexpr float kPropPeak = 0.8f;

void finish(Sound& sound, float peak) {
  normalize(sound, peak);
  fadeOut(sound, 0.02);
}

// Noise through a band-pass whose centre follows `hz(t)`: the body of every whoosh here.
template <class Hz, class Level>
Sound sweptNoise(double seconds, uint64_t seed, double q, Hz&& hz, Level&& level) {
  Rng rng(seed);
  Svf band(1000.0, q);
  return renderMono(seconds, [&](double t) {
    band.set(hz(t), q);
    return band.process(whiteNoise(rng)).band * level(t);
  });
}

}  // namespace

Sound boost() {
  // A rising rush with a low thump: the booster pad kicking the bike forward.
  Phase thump;
  Sound sound = sweptNoise(
      0.7, 811, 1.2, [](double t) { return 300.0 + 3200.0 * (t / 0.7); },
      [](double t) { return float(std::min(1.0, t / 0.05) * std::exp(-std::max(0.0, t - 0.25) / 0.18)); });
  Sound kick = renderMono(0.7, [&](double t) { return sine(thump.advance(70.0 + 60.0 * std::exp(-t / 0.03))) * decay(t, 0.08); });
  addVoice(sound, kick.samples, 0, 0.8f);
  finish(sound, kPropPeak);
  return sound;
}

Sound windLoop() {
  // Gusting air in the updraft column. One period of noise run twice round the filter, whose
  // sweep and gusts divide the length, so that the loop starts in the state it ends in.
  constexpr double kLength = 4.0;
  Rng rng(823);
  Sound sound = renderMono(kLength, [&](double) { return whiteNoise(rng); });
  Svf band(500.0, 0.9);
  const size_t n = sound.samples.size();
  size_t i = 0;
  processLoop(sound.samples, [&](float in) {
    const double t = double(i++ % n) / kSampleRate;
    band.set(500.0 + 350.0 * std::sin(2 * M_PI * t / kLength), 0.9);
    return band.process(in).band * float(0.6 + 0.4 * std::sin(2 * M_PI * 2 * t / kLength));
  });
  normalize(sound, 0.6f);
  return sound;
}

Sound bridgeFall() {
  // Timber creaking, then the deck dropping onto the ground.
  Sound sound = Sound::mono(framesFor(1.4));
  Phase creak;
  addVoice(sound, renderVoice(0.5, [&](double t) {
             const double hz = 180.0 + 40.0 * std::sin(t * 37.0);
             return saw(creak.advance(hz), creak.step()) * float(0.5 * (1 - std::cos(2 * M_PI * t / 0.5)));
           }),
           0, 0.35f);
  Rng rng(839);
  OnePole dull(400.0);
  Phase body;
  addVoice(sound, renderVoice(0.9, [&](double t) {
             return dull.lowpass(whiteNoise(rng)) * decay(t, 0.18) * 2.0f + sine(body.advance(55.0)) * decay(t, 0.25);
           }),
           framesFor(0.45), 1.0f);
  finish(sound, kPropPeak);
  return sound;
}

Sound gateSlide() {
  // A heavy gate on rollers: a grinding rumble that ends in a clank.
  Sound sound = sweptNoise(
      0.9, 853, 2.5, [](double t) { return 220.0 + 80.0 * t; },
      [](double t) { return float(std::min(1.0, t / 0.05) * (t < 0.8 ? 1.0 : std::exp(-(t - 0.8) / 0.03))); });
  Phase clank;
  addVoice(sound, renderVoice(0.3, [&](double t) { return triangle(clank.advance(620.0)) * decay(t, 0.06); }),
           framesFor(0.8), 0.7f);
  finish(sound, kPropPeak);
  return sound;
}

Sound blink() {
  // Two soft beeps: the blinking platform showing itself.
  Sound sound = Sound::mono(framesFor(0.3));
  for (double start : {0.0, 0.14}) {
    Phase phase;
    addVoice(sound, renderVoice(0.1, [&](double t) { return sine(phase.advance(midiToHz(84))) * decay(t, 0.04); }),
             framesFor(start), 1.0f);
  }
  finish(sound, kPropPeak);
  return sound;
}

Sound glint() {
  // A shimmer of high bells as the rider passes the shining sign.
  Sound sound = Sound::mono(framesFor(1.0));
  int notes[] = {91, 95, 98, 103};
  for (int i = 0; i < 4; ++i) {
    Phase phase;
    const double hz = midiToHz(notes[i]);
    addVoice(sound, renderVoice(0.6, [&](double t) { return sine(phase.advance(hz)) * decay(t, 0.18); }),
             framesFor(0.06 * i), 0.6f);
  }
  finish(sound, 0.6f);
  return sound;
}

Sound tunnel() {
  // The hollow roar of riding into a tube: low band noise swelling and dying away.
  Sound sound = sweptNoise(
      1.6, 877, 3.0, [](double) { return 140.0; },
      [](double t) { return float(std::min(1.0, t / 0.3) * std::exp(-std::max(0.0, t - 0.3) / 0.4)); });
  finish(sound, kPropPeak);
  return sound;
}

}  // namespace tf::assetgen
