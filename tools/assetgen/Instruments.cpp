#include "tools/assetgen/Instruments.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Sound.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {
namespace {

// Metallic hats sound best built from square waves at unrelated pitches (Hz).
constexpr double kMetalPartials[] = {729.0, 1070.0, 1267.0, 1801.0, 1865.0, 2753.0};

float metal(const double t) {
  float sum = 0.0f;
  for (double hz : kMetalPartials) {
    const double cycles = t * hz;
    sum += cycles - std::floor(cycles) < 0.5 ? 1.0f : -1.0f;
  }
  return sum / 6.0f;
}

}  // namespace

std::vector<float> kick() {
  Phase phase;
  Rng rng(7);
  return renderVoice(0.45, [&](double t) {
    // The pitch falls from about 160 Hz to 48 Hz in the first few dozen ms:
    // the beater's click turning into the drum's boom.
    const double hz = 48.0 + 110.0 * std::exp(-t / 0.035);
    const float body = sine(phase.advance(hz)) * decay(t, 0.22) * std::min(1.0f, float(t / 0.001));
    const float click = whiteNoise(rng) * decay(t, 0.002) * 0.3f;
    return saturate(body + click, 1.5f);
  });
}

std::vector<float> snare(Rng& rng) {
  Phase low, high;
  Svf rattle(3500.0, 0.7);
  return renderVoice(0.3, [&](double t) {
    const float shell =
        sine(low.advance(185.0)) * decay(t, 0.06) * 0.6f + sine(high.advance(330.0)) * decay(t, 0.04) * 0.3f;
    const float wires = rattle.process(whiteNoise(rng)).band * decay(t, 0.13) * 1.6f;
    return shell + wires;
  });
}

std::vector<float> clap(Rng& rng) {
  Svf body(1200.0, 1.5);
  return renderVoice(0.35, [&](double t) {
    // Several hands a few milliseconds apart, then the room's short tail.
    float envelope = decay(t - 0.016, 0.09) * (t >= 0.016 ? 1.0f : 0.0f);
    for (double start : {0.0, 0.008}) {
      if (t >= start && t < start + 0.008) envelope = std::max(envelope, decay(t - start, 0.003));
    }
    return body.process(whiteNoise(rng)).band * envelope * 2.5f;
  });
}

std::vector<float> hiHat(Rng& rng, bool open) {
  Svf bright(7000.0, 0.8);
  const double tau = open ? 0.25 : 0.035;
  return renderVoice(open ? 0.6 : 0.12, [&](double t) {
    const float source = whiteNoise(rng) * 0.6f + metal(t) * 0.4f;
    return bright.process(source).high * decay(t, tau);
  });
}

std::vector<float> crash(Rng& rng) {
  Svf bright(5000.0, 0.6);
  return renderVoice(2.0, [&](double t) {
    const float source = whiteNoise(rng) * 0.7f + metal(t * 1.37) * 0.3f;
    return bright.process(source).high * decay(t, 0.7) * std::min(1.0f, float(t / 0.002));
  });
}

std::vector<float> bass(double hz, double held) {
  const Adsr envelope{0.003f, 0.15f, 0.7f, 0.06f};
  Phase a, b;
  Svf filter;
  return renderVoice(held + envelope.release, [&](double t) {
    filter.set(180.0 + 1800.0 * decay(t, 0.08), 1.2);
    const double pa = a.advance(hz);
    const float tone = saw(pa, a.step()) * 0.6f + pulse(b.advance(hz), b.step(), 0.5) * 0.4f;
    const float fundamental = sine(pa) * 0.5f;
    return saturate(filter.process(tone).low + fundamental, 1.3f) * envelope.level(t, held);
  });
}

std::vector<float> pad(double hz, double held, Rng& rng) {
  const Adsr envelope{0.25f, 0.3f, 0.8f, 0.6f};
  Phase voices[3] = {Phase(rng.uniform()), Phase(rng.uniform()), Phase(rng.uniform())};
  const double detune[3] = {1.0, 1.006, 0.994};
  Svf filter(1400.0, 0.6);
  return renderVoice(held + envelope.release, [&](double t) {
    float sum = 0.0f;
    for (int v = 0; v < 3; ++v) sum += saw(voices[v].advance(hz * detune[v]), voices[v].step());
    return filter.process(sum / 3.0f).low * envelope.level(t, held);
  });
}

std::vector<float> pluck(double hz, double seconds, Rng& rng) {
  std::vector<float> out(framesFor(seconds));
  // The string is its own past: each sample averages two samples one round
  // trip back. The averaging itself delays by half a sample, so the round
  // trip is shortened to match and the note stays in tune.
  const double roundTrip = std::max(double(kSampleRate) / hz - 0.5, 2.0);  // samples
  const size_t excitation = std::min(out.size(), size_t(std::ceil(roundTrip)) + 1);
  // Pre-darkened noise as the pick: a softer, rounder pluck.
  OnePole soften(hz * 6.0);
  for (size_t i = 0; i < excitation; ++i) out[i] = soften.lowpass(whiteNoise(rng));
  auto past = [&out](double at) {
    const size_t i0 = size_t(at);
    const float frac = float(at - double(i0));
    return out[i0] * (1.0f - frac) + out[i0 + 1] * frac;
  };
  for (size_t i = excitation; i < out.size(); ++i) {
    const double back = double(i) - roundTrip;
    // 0.996 per round trip: the string loses its energy over about a second.
    out[i] = 0.996f * 0.5f * (past(back) + past(back - 1.0));
  }
  // A short fade so the string never stops on a click.
  const size_t fade = std::min<size_t>(out.size(), 441);
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
  return out;
}

std::vector<float> bell(double hz, double seconds, double ratio) {
  Phase carrier, modulator;
  return renderVoice(seconds, [&](double t) {
    const double index = 2.5 * decay(t, 0.35) + 0.3;
    const double mod = sine(modulator.advance(hz * ratio)) * index / (2.0 * M_PI);
    const float attack = std::min(1.0f, float(t / 0.002));
    const float release = std::min(1.0f, float((seconds - t) / 0.01));
    return sine(carrier.advance(hz) + mod) * decay(t, seconds / 3.0) * attack * release;
  });
}

std::vector<float> lead(double hz, double held, LeadTone tone) {
  const Adsr envelope = tone == LeadTone::Soft ? Adsr{0.02f, 0.2f, 0.75f, 0.15f} : Adsr{0.01f, 0.15f, 0.8f, 0.12f};
  Phase a, b;
  Svf filter;
  return renderVoice(held + envelope.release, [&](double t) {
    // Vibrato of ±0.3 semitone at 5.5 Hz, faded in over 0.3 s after a 0.15 s wait.
    const double depth = std::clamp((t - 0.15) / 0.3, 0.0, 1.0) * 0.3;
    const double pitch = hz * std::pow(2.0, depth * std::sin(2.0 * M_PI * 5.5 * t) / 12.0);
    float value;
    if (tone == LeadTone::Soft) {
      value = triangle(a.advance(pitch)) * 0.8f + pulse(b.advance(pitch), b.step(), 0.25) * 0.2f;
      filter.set(3000.0, 0.5);
    } else {
      value = saw(a.advance(pitch * 1.004), a.step()) * 0.5f + saw(b.advance(pitch * 0.996), b.step()) * 0.5f;
      filter.set(1200.0 + 3500.0 * decay(t, 0.25), 0.9);
    }
    return filter.process(value).low * envelope.level(t, held);
  });
}

std::vector<float> brass(double hz, double held) {
  const Adsr envelope{0.03f, 0.1f, 0.85f, 0.12f};
  Phase a, b;
  Svf filter;
  return renderVoice(held + envelope.release, [&](double t) {
    const float level = envelope.level(t, held);
    filter.set(hz * (1.5 + 7.0 * level), 0.8);
    const float tone = saw(a.advance(hz), a.step()) * 0.5f + saw(b.advance(hz * 1.003), b.step()) * 0.5f;
    return filter.process(tone).low * level;
  });
}

}  // namespace tf::assetgen
