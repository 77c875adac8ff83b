#pragma once
// Keeps time like the silent backend and remembers which clip each voice was started
// with, so a test can say which named sound played.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/NullBackend.h"
#include "platform/audio/VoiceBackend.h"

namespace tf::test {

class HeardSounds final : public VoiceBackend {
 public:
  std::vector<const AudioClip*> started;  // in the order the voices started
  float listenerGain = -1;

  int voiceCount() const override { return inner_->voiceCount(); }
  bool playsSamples() const override { return false; }
  std::shared_ptr<const ClipBuffer> upload(const DecodedClip& clip) override { return inner_->upload(clip); }
  void start(int voice, const AudioClip& clip, const VoiceSettings& settings) override {
    started.push_back(&clip);
    inner_->start(voice, clip, settings);
  }
  void apply(int voice, const VoiceSettings& settings) override { inner_->apply(voice, settings); }
  void stop(int voice) override { inner_->stop(voice); }
  void pause(int voice) override { inner_->pause(voice); }
  void resume(int voice) override { inner_->resume(voice); }
  VoiceState state(int voice) const override { return inner_->state(voice); }
  float offset(int voice) const override { return inner_->offset(voice); }
  void setOffset(int voice, float seconds) override { inner_->setOffset(voice, seconds); }
  void setListener(const Vec3& position, const Quat& rotation) override { inner_->setListener(position, rotation); }
  void setListenerGain(float gain) override {
    listenerGain = gain;
    inner_->setListenerGain(gain);
  }
  void advance(float seconds) override { inner_->advance(seconds); }

  // How many times the clip was started since the last forget().
  int count(const AudioClip* clip) const {
    int n = 0;
    for (size_t i = mark_; i < started.size(); ++i) n += started[i] == clip;
    return n;
  }
  void forget() { mark_ = started.size(); }

 private:
  std::unique_ptr<VoiceBackend> inner_ = makeNullBackend(32);
  size_t mark_ = 0;
};

}  // namespace tf::test
