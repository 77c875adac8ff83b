#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/Channels.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Plays a controller's layered state machines on its object and the children the
// clips name. Parameters steer the transitions; each frame's advance step moves the
// states on in scaled time (times `speed`), follows any transition whose conditions
// hold, cross-fades, and writes the blended pose. A disabled animator holds its pose
// and advances nothing; its parameters can still be set.
class Animator : public Component {
 public:
  TF_COMPONENT(Animator);
  Asset<AnimatorController> controller;
  float speed = 1;  // multiplies every state's own speed

  // Unknown names and values of the wrong type are logged once and change nothing;
  // getters read false / 0 for them.
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name);
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name);
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name);
  // A trigger stays set until a transition that tests it fires, or it is reset.
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);

  // Jumps to the state at its start, ending any cross-fade. layer -1 takes the first
  // layer that has such a state. Returns false when there is none (logged once per name).
  bool play(const std::string& stateName, int layer = -1);
  bool isInState(const std::string& stateName, int layer = 0);
  // The state playing (the source while a cross-fade runs); empty without a controller.
  std::string currentStateName(int layer = 0);
  bool isInTransition(int layer = 0);
  // Seconds into the current state over its clip's length (1 = one pass through).
  float normalizedTime(int layer = 0);
  int layerCount();
  void setLayerWeight(int layer, float weight);
  float layerWeight(int layer);
  // Swaps the controller; the state machines start again at their default states.
  void setController(Asset<AnimatorController> c);

  // The advance step of the frame (the animation system calls it for enabled animators).
  void advance(float scaledDt);
  // Builds the state machines, channels and poses now instead of at the first advance;
  // the animation system does so for every animator of a scene it loads, shown or not.
  void prepare() { ready(); }

 private:
  struct LayerState {
    int state = 0;
    double time = 0;      // seconds into the state, its speed applied
    double lastTime = 0;  // `time` before this frame's advance
    int next = -1;    // state faded towards, -1 when no cross-fade runs
    double nextTime = 0;
    float fadeElapsed = 0, fadeDuration = 0;  // seconds
    float weight = 1;
    bool fresh = true, nextFresh = true;  // not yet advanced since it started: events at 0 are due
  };

  bool ready();
  int parameter(const std::string& name, ParameterType type);
  void advanceLayer(LayerState& state, const LayerDef& def, float dt);
  void collectEvents(const StateDef& s, double from, double to, bool fromStart);
  void takeTransitions(LayerState& state, const LayerDef& def);
  bool conditionsHold(const Transition& t) const;
  bool exitTimeReached(const Transition& t, const StateDef& s, const LayerState& ls) const;
  void sampleState(const StateDef& s, double time, Pose& into);
  void evaluate();
  float stateNormalizedTime(const StateDef& s, double time) const;
  void warnOnce(const std::string& line);
  void playNamed(const std::string& stateName) { play(stateName); }
  void setTriggerNamed(const std::string& name) { setTrigger(name); }
  void resetTriggerNamed(const std::string& name) { resetTrigger(name); }

  std::shared_ptr<AnimatorController> built_;  // what the live state below was made for
  std::vector<float> values_;                  // parameter values, bools and triggers as 0/1
  std::vector<LayerState> layers_;
  std::unique_ptr<Channels> channels_;
  Pose total_, layerPose_, fadePose_;
  std::vector<ClipEvent> due_;  // events passed this frame, fired once the pose is written
  std::vector<ClipEvent> firing_;  // the events being fired, while handlers may pass new ones
  std::set<std::string> warned_;
};

}  // namespace tf
