/*
 * Simulates voices by counting time, with no device behind them. start fills a voice with the
 * clip's length and settings, advance moves the running voices forward, and state and offset are
 * read from that count. A voice that is stopped or has run out goes back to a default Voice, which
 * is what idle means here.
 */
#include "platform/audio/NullBackend.h"

#include <cmath>
#include <vector>

namespace tf {
namespace {

class NullBackend final : public VoiceBackend {
 public:
  explicit NullBackend(int voiceCount) : voices_(static_cast<size_t>(voiceCount)) {}

  int voiceCount() const override { return static_cast<int>(voices_.size()); }
  bool playsSamples() const override { return false; }
  std::shared_ptr<const ClipBuffer> upload(const DecodedClip&) override { return nullptr; }

  void start(int voice, const AudioClip& clip, const VoiceSettings& settings) override {
    Voice& v = voices_[voice];
    // Clears the play position and any pause left by the previous clip.
    v = Voice{};
    v.active = true;
    v.length = clip.length();
    apply(voice, settings);
  }
  void apply(int voice, const VoiceSettings& settings) override {
    voices_[voice].pitch = settings.pitch;
    voices_[voice].loop = settings.loop;
  }
  void stop(int voice) override { voices_[voice] = Voice{}; }
  // An idle voice can't become paused, so it goes on reading as Stopped.
  void pause(int voice) override { voices_[voice].paused = voices_[voice].active; }
  void resume(int voice) override { voices_[voice].paused = false; }
  VoiceState state(int voice) const override {
    const Voice& v = voices_[voice];
    if (!v.active) return VoiceState::Stopped;
    return v.paused ? VoiceState::Paused : VoiceState::Playing;
  }
  float offset(int voice) const override {
    const Voice& v = voices_[voice];
    // The length check also keeps fmod from dividing by zero for an empty looping clip.
    if (!v.active || v.length <= 0) return 0;
    // A looping 2 s clip that has played 5 s reads 1; without the loop the result stops at the
    // clip's length.
    return static_cast<float>(v.loop ? std::fmod(v.played, double(v.length)) : std::min(v.played, double(v.length)));
  }
  void setOffset(int voice, float seconds) override {
    Voice& v = voices_[voice];
    if (v.active) v.played = std::max(0.0, double(seconds));
  }
  void setListener(const Vec3&, const Quat&) override {}
  void setListenerGain(float) override {}

  void advance(float seconds) override {
    for (Voice& v : voices_) {
      if (!v.active || v.paused) continue;
      // Pitch scales the time used up: a 3 s clip at pitch 1.5 ends after 2 s.
      v.played += double(seconds) * v.pitch;
      if (!v.loop && v.played >= v.length) v = Voice{};
    }
  }

 private:
  struct Voice {
    bool active = false;
    bool paused = false;
    bool loop = false;
    float length = 0;   // seconds
    float pitch = 1;
    double played = 0;  // seconds of the clip played so far
  };
  std::vector<Voice> voices_;
};

}  // namespace

std::unique_ptr<VoiceBackend> makeNullBackend(int voiceCount) { return std::make_unique<NullBackend>(voiceCount); }

}  // namespace tf
