#pragma once

#include <cstddef>
#include <vector>

namespace tf::assetgen {

constexpr int kSampleRate = 44100;  // Hz, for every generated sound

size_t framesFor(double seconds);

// A block of audio: interleaved samples in [-1, 1].
struct Sound {
  int channels = 1;
  std::vector<float> samples;

  static Sound mono(size_t frames);
  static Sound stereo(size_t frames);
  size_t frames() const { return samples.size() / size_t(channels); }
};

// Adds a mono signal into `target` starting at `frame`. `pan` runs from -1
// (left) to 1 (right) and is ignored for mono targets. With `wrap`, whatever
// runs past the end continues at the start, which is what makes a loop seamless.
void addVoice(Sound& target, const std::vector<float>& voice, size_t frame, float gain, float pan = 0.0f,
              bool wrap = false);

float peakOf(const Sound& sound);
// Scales so that the loudest sample reaches `peak`; silence stays silence.
void normalize(Sound& sound, float peak);
// Linear fades, so one-shots start and end on zero without a click.
void fadeIn(Sound& sound, double seconds);
void fadeOut(Sound& sound, double seconds);

// A mono sound of `seconds`, each sample `sample(t)` at t seconds.
template <class Sample>
Sound renderMono(double seconds, Sample&& sample) {
  Sound sound = Sound::mono(framesFor(seconds));
  for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = sample(double(i) / kSampleRate);
  return sound;
}

// The same for a single voice, to be placed with `addVoice`.
template <class Sample>
std::vector<float> renderVoice(double seconds, Sample&& sample) {
  return renderMono(seconds, sample).samples;
}

}  // namespace tf::assetgen
