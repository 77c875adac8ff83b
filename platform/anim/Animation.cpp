/*
 * Plays a single clip on an object by moving a clock and sampling the pose at that time. Starting
 * a clip only resets the clock; the pose first changes at the next advance, which collects the
 * events passed, applies the pose and then fires those events. Channels are built at the first
 * start and reused by later clips.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/ClipEvents.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

void Animation::describe(ClassBuilder<Animation>& c) {
  c.TF_FIELD(clip)
      .TF_FIELD(clips)
      .TF_FIELD(playAutomatically)
      .op("Play", &Self::playNamed)
      .op("Stop", &Self::stop);
}

void Animation::onEnable() {
  if (playAutomatically && clip) play();
}

bool Animation::play() {
  if (!clip) return false;
  start(clip.shared());
  return true;
}

// The default clip is tried first, then the list in order, so the first match wins when names
// repeat; empty entries are skipped.
bool Animation::play(const std::string& clipName) {
  if (clip && clip->name == clipName) {
    start(clip.shared());
    return true;
  }
  for (const auto& c : clips)
    if (c && c->name == clipName) {
      start(c.shared());
      return true;
    }
  log("Animation on " + object().path() + ": no clip \"" + clipName + "\"");
  return false;
}

void Animation::start(const std::shared_ptr<AnimationClip>& c) {
  if (!channels_)
    channels_ = std::make_unique<Channels>(object(), runtime().service<AnimatedProperties>(),
                                           "Animation on " + object().path());
  playing_ = c;
  time_ = 0;
  fresh_ = true;
}

void Animation::stop() { playing_.reset(); }

bool Animation::isPlaying(const std::string& clipName) const { return playing_ && playing_->name == clipName; }

std::string Animation::currentClipName() const { return playing_ ? playing_->name : std::string(); }

void Animation::advance(float scaledDt) {
  if (!playing_) return;
  std::shared_ptr<AnimationClip> clip = playing_;  // show() lets go of a clip that ended
  double before = time_;
  time_ += scaledDt;
  due_.clear();
  passedEvents(*clip, before, time_, clip->loop, fresh_, due_);
  fresh_ = false;
  show();
  // Fired last, with fresh_ already cleared, so a handler that starts another clip keeps that
  // clip's zero time and fresh_ flag for the next advance.
  if (!due_.empty()) fireEvents(object(), due_, *this);
}

void Animation::show() {
  const AnimationClip& c = *playing_;
  float t = static_cast<float>(time_);
  bool ended = false;
  // Tested before the loop case because fmod by a zero length gives NaN.
  if (c.length <= 0) {
    t = 0;
    ended = !c.loop;
  } else if (c.loop) {
    // Only the sample time wraps; time_ keeps growing. With a length of 2, a time_ of 5 samples at
    // 1.
    t = std::fmod(t, c.length);
  } else if (t >= c.length) {
    t = c.length;
    ended = true;
  }
  pose_.reset(channels_->size());
  channels_->sample(playing_, t, pose_);
  channels_->apply(pose_);
  if (ended) playing_.reset();
}

}  // namespace tf
