/*
 * Allocates sample buffers, mixes voices into them and adjusts their level in place. Mixing only
 * sums and doesn't clip, so overlapping voices can exceed full scale until normalize rescales the
 * whole buffer.
 */
#include "tools/assetgen/Sound.h"

#include <algorithm>
#include <cmath>

namespace tf::assetgen {

size_t framesFor(double seconds) { return size_t(std::llround(seconds * kSampleRate)); }

Sound Sound::mono(size_t frames) { return Sound{1, std::vector<float>(frames, 0.0f)}; }

Sound Sound::stereo(size_t frames) { return Sound{2, std::vector<float>(frames * 2, 0.0f)}; }

void addVoice(Sound& target, const std::vector<float>& voice, size_t frame, float gain, float pan, bool wrap) {
  const size_t length = target.frames();
  // An empty target would make the modulo below divide by zero.
  if (length == 0) return;
  // Constant-power pan keeps a voice equally loud wherever it sits.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * float(M_PI);
  // The factor of root two gives a centred voice a gain of 1 on both sides; hard left gives about
  // 1.41 and 0.
  const float left = target.channels == 2 ? std::cos(angle) * float(M_SQRT2) : 1.0f;
  const float right = std::sin(angle) * float(M_SQRT2);
  for (size_t i = 0; i < voice.size(); ++i) {
    size_t at = frame + i;
    if (at >= length) {
      if (!wrap) break;
      // With 100 frames, a 30-frame voice at frame 90 fills 90 to 99, then 0 to 19.
      at %= length;
    }
    const float value = voice[i] * gain;
    if (target.channels == 2) {
      target.samples[at * 2] += value * left;
      target.samples[at * 2 + 1] += value * right;
    } else {
      target.samples[at] += value;
    }
  }
}

float peakOf(const Sound& sound) {
  float peak = 0.0f;
  for (float s : sound.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void normalize(Sound& sound, float peak) {
  const float current = peakOf(sound);
  // Silence has no peak to divide by.
  if (current <= 0.0f) return;
  const float scale = peak / current;
  for (float& s : sound.samples) s *= scale;
}

void fadeIn(Sound& sound, double seconds) {
  const size_t n = std::min(framesFor(seconds), sound.frames());
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < sound.channels; ++c) sound.samples[i * sound.channels + c] *= float(i) / float(n);
}

void fadeOut(Sound& sound, double seconds) {
  const size_t frames = sound.frames();
  // A sound shorter than the fade is faded over its whole length.
  const size_t n = std::min(framesFor(seconds), frames);
  for (size_t i = 0; i < n; ++i) {
    // Counts back from the last frame, which gets factor 0.
    const size_t at = frames - 1 - i;
    for (int c = 0; c < sound.channels; ++c) sound.samples[at * sound.channels + c] *= float(i) / float(n);
  }
}

}  // namespace tf::assetgen
