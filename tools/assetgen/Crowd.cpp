#include <algorithm>
#include <cmath>

#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {
namespace {

// The first three formants of a vowel (Hz): what makes a buzz sound like
// "ooh" or "ah" whatever the voice's pitch.
struct Vowel {
  double f1, f2, f3;
};
constexpr Vowel kOo{300.0, 870.0, 2240.0};
constexpr Vowel kOh{570.0, 840.0, 2410.0};
constexpr Vowel kAh{730.0, 1090.0, 2440.0};
constexpr Vowel kEh{530.0, 1840.0, 2480.0};

Vowel blend(const Vowel& a, const Vowel& b, double t) {
  return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

// One spectator: a glottal buzz at a pitch that follows `contour` (in
// semitones over time), through three formant filters, under `loudness`.
struct Voice {
  double pitchHz;
  double vibratoHz;
  Vowel from, to;  // the vowel glides between these over the voice
};

template <class Contour, class Loudness>
std::vector<float> speak(const Voice& voice, double seconds, Rng& rng, Contour&& contour, Loudness&& loudness) {
  Phase glottis(rng.uniform());
  Svf f1, f2, f3;
  OnePole breath(3000.0);
  return renderVoice(seconds, [&](double t) {
    const double x = t / seconds;
    const double semitones = contour(x) + 0.15 * std::sin(2.0 * M_PI * voice.vibratoHz * t);
    const double hz = voice.pitchHz * std::pow(2.0, semitones / 12.0);
    const Vowel v = blend(voice.from, voice.to, x);
    f1.set(v.f1, 6.0);
    f2.set(v.f2, 8.0);
    f3.set(v.f3, 10.0);
    // A little breath noise under the buzz, as real voices have.
    const float source = saw(glottis.advance(hz), glottis.step()) + breath.lowpass(whiteNoise(rng)) * 0.3f;
    const float formants = f1.process(source).band + f2.process(source).band * 0.5f + f3.process(source).band * 0.25f;
    return formants * loudness(x);
  });
}

// A low-passed rumble of talk: many voices too blurred to be words.
std::vector<float> murmur(double seconds, Rng& rng) {
  Svf body(500.0, 0.8);
  OnePole wobble(3.0);
  return renderVoice(seconds, [&](double) {
    const float level = 0.6f + 3.0f * wobble.lowpass(whiteNoise(rng));
    return body.process(whiteNoise(rng)).band * std::max(level, 0.1f);
  });
}

}  // namespace

Sound crowdOoh() {
  constexpr double kSeconds = 2.2;
  Sound sound = Sound::mono(framesFor(kSeconds));
  Rng rng(808);
  addVoice(sound, murmur(kSeconds, rng), 0, 0.25f);
  // The "ooooh" of a crowd seeing a near miss: pitch jumps up a few semitones
  // and slides down, the vowel closing from "oh" to "oo".
  for (int i = 0; i < 24; ++i) {
    const bool high = i % 3 == 0;  // a third of the crowd with higher voices
    const Voice voice{high ? rng.range(190.0f, 260.0f) : rng.range(95.0f, 150.0f), rng.range(4.5f, 6.5f), kOh, kOo};
    const double start = rng.range(0.0f, 0.18f);
    const double length = rng.range(1.4f, 1.9f);
    const double rise = rng.range(2.0f, 5.0f), fall = rng.range(4.0f, 8.0f);
    addVoice(sound,
             speak(
                 voice, length, rng, [&](double x) { return x < 0.2 ? rise * x / 0.2 : rise - fall * (x - 0.2) / 0.8; },
                 [](double x) { return float(std::min(1.0, x / 0.12) * std::pow(1.0 - x, 1.3)); }),
             framesFor(start), rng.range(0.6f, 1.0f));
  }
  normalize(sound, 0.85f);
  fadeIn(sound, 0.02);
  fadeOut(sound, 0.2);
  return sound;
}

Sound crowdCheer() {
  constexpr double kSeconds = 3.2;
  Sound sound = Sound::mono(framesFor(kSeconds));
  Rng rng(909);
  addVoice(sound, murmur(kSeconds, rng), 0, 0.3f);
  // Shouts: bright open vowels, each rising at its start like a "yeah!".
  for (int i = 0; i < 30; ++i) {
    const bool high = i % 2 == 0;
    const Voice voice{high ? rng.range(230.0f, 340.0f) : rng.range(130.0f, 200.0f), rng.range(5.0f, 7.0f),
                      rng.chance(0.5) ? kEh : kAh, kAh};
    const double start = rng.range(0.0f, 0.5f);
    const double length = rng.range(0.9f, 2.4f);
    const double rise = rng.range(3.0f, 7.0f);
    addVoice(sound,
             speak(
                 voice, length, rng, [&](double x) { return x < 0.15 ? rise * (x / 0.15 - 1.0) : -1.5 * (x - 0.15); },
                 [](double x) { return float(std::min(1.0, x / 0.05) * std::pow(1.0 - x, 0.8)); }),
             framesFor(start), rng.range(0.5f, 1.0f));
  }
  // Applause: a few dozen pairs of hands, each clapping three to five times a
  // second with human unevenness.
  for (int clapper = 0; clapper < 40; ++clapper) {
    const double rate = rng.range(3.0f, 5.0f);
    const float strength = rng.range(0.3f, 0.8f);
    const double centre = rng.range(900.0f, 2500.0f);
    for (double t = rng.range(0.05f, 0.3f); t < kSeconds - 0.1; t += (1.0 / rate) * rng.range(0.85f, 1.15f)) {
      Svf hands(centre, 1.4);
      addVoice(sound,
               renderVoice(0.03, [&](double u) { return hands.process(whiteNoise(rng)).band * decay(u, 0.006); }),
               framesFor(t), strength * float(1.0 - 0.5 * t / kSeconds));
    }
  }
  // And one whistle over it all: a gliding sine up and back down.
  Phase whistle;
  addVoice(sound,
           renderVoice(0.9,
                       [&](double t) {
                         const double hz = 2200.0 + 900.0 * std::sin(M_PI * std::min(1.0, t / 0.9));
                         return sine(whistle.advance(hz)) * float(std::sin(M_PI * t / 0.9));
                       }),
           framesFor(0.4), 0.12f);
  normalize(sound, 0.85f);
  fadeIn(sound, 0.03);
  fadeOut(sound, 0.5);
  return sound;
}

}  // namespace tf::assetgen
