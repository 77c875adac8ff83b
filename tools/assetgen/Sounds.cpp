#include "tools/assetgen/Sounds.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "tools/assetgen/Effects.h"
#include "tools/assetgen/Instruments.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {
namespace {

// Loudness of the interface sounds relative to full scale: clicks sit under
// the music, jingles above it.
constexpr float kClickPeak = 0.6f;
constexpr float kJinglePeak = 0.85f;

// A note of `voice` placed at `seconds` into `sound`.
void addAt(Sound& sound, const std::vector<float>& voice, double seconds, float gain) {
  addVoice(sound, voice, framesFor(seconds), gain);
}

void finish(Sound& sound, float peak) {
  normalize(sound, peak);
  fadeOut(sound, 0.01);
}

}  // namespace

Sound buttonClick() {
  Phase phase;
  Rng rng(101);
  Sound sound = renderMono(0.06, [&](double t) {
    // A bright tick that drops slightly in pitch, with a tiny noise transient
    // on top so it reads as a press, not a beep.
    const double hz = 1500.0 + 400.0 * std::exp(-t / 0.01);
    return sine(phase.advance(hz)) * decay(t, 0.012) + whiteNoise(rng) * decay(t, 0.0015) * 0.4f;
  });
  finish(sound, kClickPeak);
  return sound;
}

Sound backClick() {
  Sound sound = Sound::mono(framesFor(0.11));
  // Two ticks falling in pitch: "going back" in the interface's voice.
  for (auto [start, hz] : {std::pair{0.0, 1300.0}, std::pair{0.045, 850.0}}) {
    Phase phase;
    // A structured binding is captured through a copy of its own: clang 14 refuses it otherwise.
    addAt(sound, renderVoice(0.05, [&, hz = hz](double t) { return sine(phase.advance(hz)) * decay(t, 0.012); }),
          start, 1.0f);
  }
  finish(sound, kClickPeak);
  return sound;
}

Sound coin() {
  Sound sound = Sound::mono(framesFor(0.45));
  // B5 then E6: the rising fourth every player knows as "got it".
  for (auto [start, midi, length] : {std::tuple{0.0, 83, 0.08}, std::tuple{0.075, 88, 0.37}}) {
    Phase phase;
    const double hz = midiToHz(midi);
    OnePole soften(6000.0);
    addAt(sound,
          renderVoice(length,
                      [&, length = length](double t) {
                        const double p = phase.advance(hz);
                        const float tone = pulse(p, phase.step(), 0.5) * 0.5f + sine(p) * 0.5f;
                        return soften.lowpass(tone) * decay(t, length * 0.45) * std::min(1.0f, float(t / 0.002));
                      }),
          start, 1.0f);
  }
  finish(sound, kJinglePeak);
  return sound;
}

Sound checkpoint() {
  Sound sound = Sound::mono(framesFor(1.0));
  // A quick rising C major arpeggio on bells, ending an octave up.
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) addAt(sound, bell(midiToHz(notes[i]), 0.7, 3.5), 0.07 * i, i == 3 ? 1.0f : 0.8f);
  Sound room = sound;
  addReverb(sound, room, 0.6f, 0.4f, false);
  finish(sound, kJinglePeak);
  return sound;
}

Sound success() {
  Sound sound = Sound::mono(framesFor(2.1));
  // A brass pick-up (G C E) into a held G, a step down to E, and a full C
  // major chord with a drum roll's last hit under it.
  struct Blow {
    double start, held;
    int midi;
  };
  const Blow melody[] = {{0.0, 0.1, 67}, {0.12, 0.1, 72}, {0.24, 0.1, 76}, {0.36, 0.3, 79}, {0.7, 0.12, 76}};
  for (const Blow& b : melody) addAt(sound, brass(midiToHz(b.midi), b.held), b.start, 1.0f);
  for (int midi : {60, 64, 67, 72, 79}) addAt(sound, brass(midiToHz(midi), 0.95), 0.86, 0.25f);
  addAt(sound, kick(), 0.86, 0.5f);
  Rng rng(202);
  addAt(sound, crash(rng), 0.86, 0.25f);
  Sound room = sound;
  addReverb(sound, room, 0.5f, 0.5f, false);
  finish(sound, kJinglePeak);
  return sound;
}

Sound fail() {
  Sound sound = Sound::mono(framesFor(2.1));
  // The sad trombone: four falling semitones, the last one sagging and
  // wobbling. A wah filter opens and closes on each note.
  struct Blow {
    double start, held;
    int midi;
  };
  const Blow notes[] = {{0.0, 0.28, 67}, {0.32, 0.28, 66}, {0.64, 0.28, 65}, {0.96, 0.95, 64}};
  for (const Blow& b : notes) {
    const bool last = b.start > 0.9;
    Phase phase;
    Svf wah;
    const Adsr envelope{0.03f, 0.1f, 0.8f, 0.12f};
    addAt(sound,
          renderVoice(b.held + envelope.release,
                      [&](double t) {
                        const double sag = last ? -1.2 * std::min(1.0, t / b.held) : 0.0;  // semitones
                        const double wobble = last ? 0.25 * std::sin(2.0 * M_PI * 5.0 * t) : 0.0;
                        const double hz = midiToHz(b.midi + sag + wobble);
                        const double open = last ? 0.5 + 0.5 * std::sin(2.0 * M_PI * 5.0 * t)
                                                 : std::sin(M_PI * std::min(1.0, t / b.held));
                        wah.set(hz * (1.5 + 5.0 * open), 2.0);
                        return wah.process(saw(phase.advance(hz), phase.step())).low * envelope.level(t, b.held);
                      }),
          b.start, 1.0f);
  }
  finish(sound, kJinglePeak);
  return sound;
}

Sound countdown() {
  Sound sound = Sound::mono(framesFor(3.7));
  // "Three, two, one" on A5, then "go" an octave up and held longer.
  for (int i = 0; i < 4; ++i) {
    const bool go = i == 3;
    const double hz = go ? 1760.0 : 880.0;
    const double length = go ? 0.55 : 0.16;
    Phase phase;
    OnePole soften(5000.0);
    addAt(sound,
          renderVoice(length,
                      [&, length = length](double t) {
                        const double p = phase.advance(hz);
                        const float tone = pulse(p, phase.step(), 0.5) * 0.35f + sine(p) * 0.65f;
                        const float edge = std::min({1.0f, float(t / 0.004), float((length - t) / 0.03)});
                        return soften.lowpass(tone) * edge;
                      }),
          double(i), go ? 1.0f : 0.8f);
  }
  finish(sound, kJinglePeak);
  return sound;
}

Sound flip() {
  Rng rng(303);
  Svf band;
  Sound sound = renderMono(0.75, [&](double t) {
    // Air rushing past: band-passed noise whose centre sweeps up and back
    // down as the bike turns over, loudest in the middle.
    const double x = t / 0.75;
    const double sweep = std::sin(M_PI * x);
    band.set(350.0 + 2800.0 * sweep * sweep, 1.8);
    const float swell = float(std::pow(std::sin(M_PI * x), 1.5));
    return band.process(whiteNoise(rng)).band * swell;
  });
  finish(sound, 0.75f);
  return sound;
}

}  // namespace tf::assetgen
