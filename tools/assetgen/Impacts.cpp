#include <cmath>

#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {

Sound hit() {
  Phase body;
  Rng rng(505);
  OnePole thud(1200.0);
  Svf smack(800.0, 1.0);
  Sound sound = renderMono(0.5, [&](double t) {
    // A body hitting the ground: a falling low thump, a short dull burst of
    // noise, and a sharper slap at the very start.
    const double hz = 45.0 + 65.0 * std::exp(-t / 0.04);
    const float low = sine(body.advance(hz)) * decay(t, 0.09);
    const float noise = whiteNoise(rng);
    const float dull = thud.lowpass(noise) * decay(t, 0.05) * 2.5f;
    const float slap = smack.process(noise).band * decay(t, 0.02) * 1.5f;
    return saturate(low + dull + slap, 1.8f);
  });
  normalize(sound, 0.9f);
  fadeOut(sound, 0.05);
  return sound;
}

Sound bonesCrack() {
  Sound sound = Sound::mono(framesFor(0.45));
  Rng rng(606);
  // A muffled thud, then a splintering run of snaps: each a click of noise
  // and a short woody ring, irregularly spaced inside the first 0.2 s.
  Phase thudPhase;
  addVoice(sound, renderVoice(0.25, [&](double t) { return sine(thudPhase.advance(90.0)) * decay(t, 0.06) * 0.7f; }), 0,
           1.0f);
  double at = 0.0;
  for (int snap = 0; snap < 7; ++snap) {
    const float strength = (snap == 0 ? 1.0f : rng.range(0.35f, 0.9f));
    Svf wood(rng.range(1400.0f, 3200.0f), 8.0);
    Svf crisp(3000.0, 0.7);
    addVoice(sound,
             renderVoice(0.06,
                         [&](double t) {
                           const float click = crisp.process(whiteNoise(rng)).high * decay(t, 0.0012);
                           return (click + wood.process(click).band * 0.8f) * strength;
                         }),
             framesFor(at), 1.0f);
    at += rng.range(0.012f, 0.04f);
  }
  normalize(sound, 0.9f);
  fadeOut(sound, 0.05);
  return sound;
}

Sound glassBreak() {
  Sound sound = Sound::mono(framesFor(1.6));
  Rng rng(707);
  // The impact: a hard broadband crack with a little weight under it.
  Svf crackFilter(2000.0, 0.7);
  Phase knock;
  addVoice(sound,
           renderVoice(0.15,
                       [&](double t) {
                         const float crack = crackFilter.process(whiteNoise(rng)).high * decay(t, 0.03);
                         return crack * 1.2f + sine(knock.advance(160.0)) * decay(t, 0.03) * 0.5f;
                       }),
           0, 1.0f);
  // Then the shards: many small inharmonic rings of glass, thick at first and
  // thinning out as the pieces settle.
  for (int shard = 0; shard < 70; ++shard) {
    const double u = rng.uniform();
    const double start = 0.01 + 1.2 * u * u;
    const double hz = rng.range(2500.0f, 7000.0f);
    const double ratioA = rng.range(1.6f, 2.9f), ratioB = rng.range(2.3f, 4.1f);
    const double tau = rng.range(0.02f, 0.12f);
    const float level = rng.range(0.15f, 0.5f) * float(1.0 - 0.7 * u);
    addVoice(sound,
             renderVoice(tau * 5.0,
                         [&](double t) {
                           const double w = 2.0 * M_PI * hz * t;
                           const float ring =
                               float(std::sin(w) + 0.6 * std::sin(w * ratioA) + 0.4 * std::sin(w * ratioB)) / 2.0f;
                           return ring * decay(t, tau) * std::min(1.0f, float(t / 0.0005)) * level;
                         }),
             framesFor(start), 1.0f);
  }
  normalize(sound, 0.9f);
  fadeOut(sound, 0.1);
  return sound;
}

}  // namespace tf::assetgen
