#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/EnumNames.h"
#include "platform/core/JsonFwd.h"

namespace tf {

enum class ParameterType { Bool, Int, Float, Trigger };

struct ParameterDef {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0;  // bools and triggers as 0 or 1
};

enum class ConditionMode { Trigger, Equals, NotEquals, Greater, Less };

// One test a transition needs: a trigger that is set, a bool that equals a value,
// an int equal to / greater / less than a value, a float greater or less than it.
struct Condition {
  int parameter = 0;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::Trigger;
  float value = 0;
};

struct Transition {
  int from = -1;  // state index in its layer; -1 is "Any"
  int to = 0;
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  // Fraction of the source state's clip (1 = its end). For a looping state a value
  // below 1 is that point of every pass; 1 or more is reached once.
  float exitTime = 0;
  float duration = 0;  // seconds of cross-fade
  bool canTransitionToSelf = false;  // only for "Any": restart a state it is already in
};

struct StateDef {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be empty: the state holds the pose
  float speed = 1;
  bool loop = false;
};

struct LayerDef {
  std::string name;
  float weight = 1;  // the starting weight; Animator::setLayerWeight changes it during play
  int defaultState = 0;
  std::vector<StateDef> states;
  std::vector<Transition> transitions;  // "Any" transitions are checked first, then the current state's
  int stateIndex(const std::string& name) const;
};

// An animator's parameters and layered state machines, read from a file in
// content/animators/. Layers after the first override the ones below by their weight.
struct AnimatorController {
  std::vector<ParameterDef> parameters;
  std::vector<LayerDef> layers;
  int parameterIndex(const std::string& name) const;
};

// Loads a clip named by path for a state ("animators/Spin.clip.json").
using ClipLoader = std::function<std::shared_ptr<AnimationClip>(const std::string& path)>;

// Reads a controller from its JSON form:
//   {"parameters": [{"name": "collected", "type": "bool", "default": false},
//                   {"name": "index", "type": "int"}, {"name": "blend", "type": "float"},
//                   {"name": "play", "type": "trigger"}],
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Spin",
//      "states": [{"name": "Spin", "clip": "animators/CoinSpin.clip.json", "speed": 1, "loop": true},
//                 {"name": "Pop", "clip": {...a clip written in place...}}],
//      "transitions": [{"from": "Spin", "to": "Pop", "duration": 0.25, "exitTime": 0.5,
//                       "conditions": [{"parameter": "collected", "equals": true},
//                                      {"parameter": "index", "greater": 2}]},
//                      {"from": "Any", "to": "Spin", "conditions": [{"parameter": "play"}]}]}]}
// A condition is a trigger (no comparison), a bool with equals/notEquals, an int with
// equals/notEquals/greater/less, or a float with greater/less. The first state is the
// default; a state loops as its clip does unless "loop" says otherwise.
// Throws ContentError naming the file and the place in it.
std::shared_ptr<AnimatorController> parseController(const Json& json, const std::string& file,
                                                    const ClipLoader& loadClip);

}  // namespace tf

TF_ENUM(tf::ParameterType, "bool", "int", "float", "trigger");
