#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {
namespace {

// How one thunderclap differs from the next. Far thunder has lost its crack
// and its highs on the way, and rolls for longer.
struct Storm {
  double seconds;
  float crack;          // 0 for none
  double rumbleCutoff;  // Hz
  int rolls;            // echoes off clouds and hills
  double rollSpread;    // s over which the rolls arrive
  uint64_t seed;
};

constexpr Storm kStorms[] = {
    {4.5, 1.0f, 260.0, 5, 2.2, 1101},
    {5.0, 0.45f, 200.0, 7, 3.0, 1202},
    {5.5, 0.0f, 130.0, 9, 3.8, 1303},
};

}  // namespace

Sound thunder(int variant) {
  if (variant < 1 || variant > 3) throw std::invalid_argument("no thunder variant " + std::to_string(variant));
  const Storm& storm = kStorms[variant - 1];
  Rng rng(storm.seed);

  struct Roll {
    double at, attack, tau;
    float level;
  };
  std::vector<Roll> rolls;
  for (int i = 0; i < storm.rolls; ++i) {
    const double at = i == 0 ? 0.0 : rng.range(0.1f, float(storm.rollSpread));
    // Later echoes come from further away: weaker the later they arrive.
    const float level = i == 0 ? 1.0f : rng.range(0.3f, 0.8f) * float(1.0 - 0.6 * at / storm.rollSpread);
    rolls.push_back({at, rng.range(0.05f, 0.3f), rng.range(0.4f, 1.5f), level});
  }

  BrownNoise deep;
  OnePole rumbleFilter(storm.rumbleCutoff);
  OnePole subsonic(25.0);
  Svf crackle(1800.0, 0.8);
  Svf crackHigh(2500.0, 0.7);
  OnePole slowWobble(4.0);
  Sound sound = renderMono(storm.seconds, [&](double t) {
    float envelope = 0.0f;
    for (const Roll& r : rolls) {
      const double since = t - r.at;
      if (since < 0.0) continue;
      envelope += r.level * std::min(1.0f, float(since / r.attack)) * decay(since, r.tau);
    }
    envelope *= (0.7f + 4.0f * std::fabs(slowWobble.lowpass(whiteNoise(rng)))) * decay(t, storm.seconds * 0.6);
    // Below 25 Hz no speaker plays it; it would only eat headroom.
    const float rumble = subsonic.highpass(rumbleFilter.lowpass(deep.next(rng))) * envelope;
    const float noise = whiteNoise(rng);
    // Close strikes tear the air first: a broadband crack and crackling.
    const float crack = storm.crack * (crackHigh.process(noise).high * decay(t, 0.012) * 2.0f +
                                       crackle.process(noise).band * decay(t, 0.35) * 0.6f);
    // The rumble sits above the crack's peak, so normalising keeps it loud;
    // the saturation below then rounds off only the biggest rolls.
    return rumble * 1.2f + crack * 0.6f;
  });
  for (float& s : sound.samples) s = saturate(s, 1.2f);
  normalize(sound, 0.9f);
  fadeIn(sound, 0.003);
  fadeOut(sound, 0.8);
  return sound;
}

Sound zap() {
  Rng rng(1404);
  Phase buzz;
  OnePole jitter(40.0);
  Svf body(200.0, 0.7);
  Sound sound = renderMono(0.6, [&](double t) {
    // An arc: a buzz whose pitch wanders, gated on and off in fast flickers,
    // over a hiss of crackle.
    const double hz = 110.0 * std::pow(2.0, jitter.lowpass(whiteNoise(rng)) * 20.0);
    const float tone = saw(buzz.advance(hz), buzz.step()) * (0.6f + 0.4f * whiteNoise(rng));
    const float crackle = rng.chance(0.02) ? whiteNoise(rng) * 3.0f : whiteNoise(rng) * 0.2f;
    const float flicker = std::sin(2.0 * M_PI * 47.0 * t + 3.0 * std::sin(2.0 * M_PI * 7.0 * t)) > -0.3 ? 1.0f : 0.25f;
    const float envelope = std::min(1.0f, float(t / 0.004)) * decay(t, 0.22) * flicker;
    return saturate(body.process(tone + crackle).high, 3.0f) * envelope;
  });
  normalize(sound, 0.85f);
  fadeOut(sound, 0.05);
  return sound;
}

}  // namespace tf::assetgen
