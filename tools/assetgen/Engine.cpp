#include <cmath>

#include "tools/assetgen/Effects.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {
namespace {

// The idle: a single cylinder firing 45 times a second, every other firing a
// little weaker, as an uneven idle sounds. Two firings take exactly 1960
// samples at 44.1 kHz, so a 2 s loop holds a whole number of cycles.
constexpr double kFiringHz = 45.0;
constexpr double kLoopSeconds = 2.0;
constexpr int kFirings = int(kFiringHz * kLoopSeconds);

// The exhaust's ringing after each firing: frequency (Hz), decay (s) and
// level. These stay fixed inside the pulse, so when the game raises the pitch
// the whole engine sounds like it revs up.
struct Resonance {
  double hz, tau;
  float level;
};
constexpr Resonance kExhaust[] = {
    {95.0, 0.012, 1.0f}, {230.0, 0.008, 0.9f}, {480.0, 0.005, 0.7f}, {1150.0, 0.002, 0.45f}};

std::vector<float> firing(float strength) {
  // Three firing periods long: the ringing has died to well under 1 % by then.
  return renderVoice(3.0 / kFiringHz, [&](double t) {
    float sum = 0.0f;
    for (const Resonance& r : kExhaust) sum += float(std::sin(2.0 * M_PI * r.hz * t)) * decay(t, r.tau) * r.level;
    return sum * strength;
  });
}

}  // namespace

Sound engineLoop() {
  Sound sound = Sound::mono(framesFor(kLoopSeconds));
  Rng rng(404);
  for (int i = 0; i < kFirings; ++i) {
    // A few per cent of random strength per firing keeps it alive; the
    // pattern repeats every 2 s, too long to hear as a pattern.
    const float strength = (i % 2 == 0 ? 1.0f : 0.8f) * rng.range(0.92f, 1.0f);
    const size_t at = size_t(std::llround(double(i) * kSampleRate / kFiringHz));
    addVoice(sound, firing(strength), at, 1.0f, 0.0f, true);
  }
  // Valve clatter: faint filtered noise. Filtering the loop twice over lets the
  // filter's end state meet its start state, so the noise has no seam either.
  std::vector<float> clatter(sound.frames());
  for (float& s : clatter) s = whiteNoise(rng);
  Svf clatterBand(2600.0, 1.2);
  processLoop(clatter, [&clatterBand](float s) { return clatterBand.process(s).band; });
  for (size_t i = 0; i < clatter.size(); ++i) sound.samples[i] += clatter[i] * 0.04f;
  // Overdrive for the rasp of an exhaust; then a gentle lowpass, also looped.
  for (float& s : sound.samples) s = saturate(s, 3.0f);
  OnePole tame(4000.0);
  processLoop(sound.samples, [&tame](float s) { return tame.lowpass(s); });
  // The pulses are one-sided, so the drive leaves an offset; over a whole
  // loop the mean is exactly that offset.
  double mean = 0.0;
  for (float s : sound.samples) mean += s;
  mean /= double(sound.samples.size());
  for (float& s : sound.samples) s -= float(mean);
  normalize(sound, 0.8f);
  return sound;
}

}  // namespace tf::assetgen
