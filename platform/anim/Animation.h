#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Channels.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Plays one named clip at a time on its object, for props and characters that need
// no state machine. The default clip starts whenever the component is enabled, when
// playAutomatically is set. A clip that does not loop stops on its last pose.
class Animation : public Component {
 public:
  TF_COMPONENT(Animation);
  Asset<AnimationClip> clip;                // the default clip
  std::vector<Asset<AnimationClip>> clips;  // the others, by their names
  bool playAutomatically = true;

  // Starts the default clip from its beginning; false when there is none.
  bool play();
  // Starts the named clip (the default clip or one of `clips`) from its beginning;
  // false, with a log line, when there is no such clip.
  bool play(const std::string& clipName);
  // Stops where it is; the pose stays.
  void stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool isPlaying(const std::string& clipName) const;
  std::string currentClipName() const;

  // The advance step of the frame (the animation system calls it for enabled players).
  void advance(float scaledDt);

 protected:
  void onEnable() override;

 private:
  void playNamed(const std::string& clipName) { play(clipName); }
  void start(const std::shared_ptr<AnimationClip>& c);
  void show();

  std::shared_ptr<AnimationClip> playing_;
  double time_ = 0;  // seconds into the playing clip
  bool fresh_ = false;  // started and not yet advanced: events at 0 are due
  std::unique_ptr<Channels> channels_;
  Pose pose_;
  std::vector<ClipEvent> due_;  // events passed this frame; capacity kept from frame to frame
};

}  // namespace tf
