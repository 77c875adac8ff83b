/*
 * Mixes reverb and echo into a sound, one channel at a time. Each source channel is copied out of
 * the interleaved samples, run through delay lines that feed back into themselves, and added to
 * what the target already holds. The delay lines are built anew for each channel, so nothing leaks
 * from one to the next.
 */
#include "tools/assetgen/Effects.h"

#include <algorithm>
#include <cmath>

namespace tf::assetgen {
namespace {

// Delay lengths in samples at 44.1 kHz with no simple ratios between them, so
// the combs' echoes never line up into a flutter.
constexpr size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t kAllPassLengths[] = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;  // samples

// A channel past the source's last one falls back to that last one, so a mono source feeds both
// sides of a stereo target: channel 1 gives min(1, 0) = 0.
std::vector<float> channelOf(const Sound& sound, int channel) {
  std::vector<float> out(sound.frames());
  const int source = std::min(channel, sound.channels - 1);
  for (size_t i = 0; i < out.size(); ++i) out[i] = sound.samples[i * sound.channels + source];
  return out;
}

// Stops at the shorter of the two, so the target never grows and a longer tail is cut.
void addChannel(Sound& target, int channel, const std::vector<float>& wet, float gain) {
  for (size_t i = 0; i < wet.size() && i < target.frames(); ++i)
    target.samples[i * target.channels + channel] += wet[i] * gain;
}

}  // namespace

// Feedback runs from 0.7 for room size 0 to about 0.977 for 0.99. The clamp keeps it below 1, as
// the tail would otherwise not die away.
Reverb::Reverb(float roomSize, float damping, int channel)
    : feedback_(0.7f + 0.28f * std::clamp(roomSize, 0.0f, 0.99f)), damping_(damping) {
  const size_t spread = channel == 0 ? 0 : kStereoSpread;
  for (size_t length : kCombLengths) combs_.push_back({std::vector<float>(length + spread, 0.0f)});
  for (size_t length : kAllPassLengths) allPasses_.push_back({std::vector<float>(length + spread, 0.0f)});
}

float Reverb::process(float in) {
  // Eight combs add up; scaling the input down keeps the sum about as loud
  // as the input itself.
  const float scaled = in * 0.015f;
  float out = 0.0f;
  // The slot at `at` holds what was written one buffer length ago, so it is read before it is
  // overwritten. The smoothing sits inside the feedback path, so each trip round the comb loses
  // more treble.
  for (Comb& comb : combs_) {
    const float delayed = comb.buffer[comb.at];
    comb.filtered = delayed * (1.0f - damping_) + comb.filtered * damping_;
    comb.buffer[comb.at] = scaled + comb.filtered * feedback_;
    if (++comb.at == comb.buffer.size()) comb.at = 0;
    out += delayed;
  }
  // The buffer has to take the incoming `out` before the last step replaces it for the next
  // all-pass.
  for (AllPass& pass : allPasses_) {
    const float delayed = pass.buffer[pass.at];
    pass.buffer[pass.at] = out + delayed * 0.5f;
    if (++pass.at == pass.buffer.size()) pass.at = 0;
    out = delayed - out;
  }
  return out;
}

void addReverb(Sound& target, const Sound& source, float wet, float roomSize, bool loop) {
  for (int channel = 0; channel < target.channels; ++channel) {
    std::vector<float> signal = channelOf(source, channel);
    Reverb reverb(roomSize, 0.4f, channel);
    if (loop) {
      processLoop(signal, [&reverb](float s) { return reverb.process(s); });
    } else {
      for (float& s : signal) s = reverb.process(s);
    }
    addChannel(target, channel, signal, wet);
  }
}

void addEcho(Sound& target, const Sound& source, double delaySeconds, float feedback, float wet, bool loop) {
  const size_t frames = source.frames();
  for (int channel = 0; channel < target.channels; ++channel) {
    // The right channel's echo falls a third of a delay later: a ping-pong feel.
    const double seconds = delaySeconds * (channel == 0 ? 1.0 : 4.0 / 3.0);
    // At least one sample, because `echo` reads a slot before anything else. A 0.3 s delay repeats
    // every 0.3 s on the left and every 0.4 s on the right.
    const size_t delay = std::max<size_t>(1, framesFor(seconds));
    std::vector<float> dry = channelOf(source, channel);
    std::vector<float> line(delay, 0.0f);
    size_t at = 0;
    auto echo = [&](float in) {
      const float out = line[at];
      line[at] = in + out * feedback;
      if (++at == delay) at = 0;
      return out;
    };
    std::vector<float> wetSignal(frames);
    const int passes = loop ? 2 : 1;
    // The line is not cleared between passes, so the second one starts with the end's echoes still
    // ringing and overwrites the first one's output.
    for (int pass = 0; pass < passes; ++pass)
      for (size_t i = 0; i < frames; ++i) wetSignal[i] = echo(dry[i]);
    addChannel(target, channel, wetSignal, wet);
  }
}

}  // namespace tf::assetgen
