/*
 * Runs a controller's layered state machines frame by frame and writes the blended pose.
 * Everything that needs live state goes through ready() first, which builds the parameter values,
 * layer states and channels whenever the controller differs from the one they were made for.
 * advance keeps a fixed order: each layer moves its clocks, collects passed events and may take a
 * transition; then evaluate samples and blends the layers; last, the events fire. The layers share
 * one set of parameter values, so a trigger used up by one layer is already cleared for the layers
 * after it in the same frame.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/ClipEvents.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

// The operations bind to one-argument wrappers. playNamed passes no layer to play, so "Play" takes
// the first layer that has the state, and its result is dropped.
void Animator::describe(ClassBuilder<Animator>& c) {
  c.TF_FIELD(controller)
      .TF_FIELD(speed)
      .op("Play", &Self::playNamed)
      .op("SetTrigger", &Self::setTriggerNamed)
      .op("ResetTrigger", &Self::resetTriggerNamed);
}

namespace {
const char* typeName(ParameterType t) {
  switch (t) {
    case ParameterType::Bool: return "bool";
    case ParameterType::Int: return "int";
    case ParameterType::Float: return "float";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

// Clearing built_ makes the next ready() rebuild even when the same controller is set again, which
// its pointer comparison alone would not notice. Nothing is rebuilt until then.
void Animator::setController(Asset<AnimatorController> c) {
  controller = std::move(c);
  built_.reset();
}

// Comparing pointers on each call also catches code that assigns the public controller field
// directly. A rebuild discards parameter values, playing states and layer weights set at run time
// and returns to the controller's defaults.
bool Animator::ready() {
  if (!controller) return false;
  if (built_ == controller.shared()) return true;
  // Sharing ownership keeps the definitions alive while values_ and layers_ hold indices into
  // them, even if the controller field changes before the next ready().
  built_ = controller.shared();
  values_.clear();
  for (const ParameterDef& p : built_->parameters) values_.push_back(p.defaultValue);
  layers_.clear();
  for (const LayerDef& l : built_->layers) {
    LayerState s;
    s.state = l.defaultState;
    s.weight = l.weight;
    layers_.push_back(s);
  }
  channels_ =
      std::make_unique<Channels>(object(), runtime().service<AnimatedProperties>(), "Animator on " + object().path());
  // Every clip the controller can play is bound now, so that entering a state later
  // (a coin collected, a flag raised) finds its channels made and allocates nothing.
  for (const LayerDef& l : built_->layers)
    for (const StateDef& st : l.states)
      if (st.clip) channels_->bind(st.clip);
  total_.reset(channels_->size());
  layerPose_.reset(channels_->size());
  fadePose_.reset(channels_->size());
  return true;
}

// The whole line is the key, so the same problem with another parameter, state or object path is
// still logged once of its own.
void Animator::warnOnce(const std::string& line) {
  if (warned_.insert(line).second) log(line);
}

// Gives the index into values_, or -1 after a warning, which setters treat as nothing to do and
// getters as 0 or false. Because it calls ready(), a value set before the first advance lands in
// built state and is not overwritten by the defaults later.
int Animator::parameter(const std::string& name, ParameterType type) {
  if (!ready()) {
    warnOnce("Animator on " + object().path() + " has no controller; parameter \"" + name + "\" ignored");
    return -1;
  }
  int i = built_->parameterIndex(name);
  if (i < 0) {
    warnOnce("Animator on " + object().path() + ": no parameter \"" + name + "\"");
    return -1;
  }
  if (built_->parameters[i].type != type) {
    warnOnce("Animator on " + object().path() + ": parameter \"" + name + "\" is a " +
             typeName(built_->parameters[i].type) + ", not a " + typeName(type));
    return -1;
  }
  return i;
}

void Animator::setBool(const std::string& name, bool value) {
  if (int i = parameter(name, ParameterType::Bool); i >= 0) values_[i] = value ? 1.f : 0.f;
}
bool Animator::getBool(const std::string& name) {
  int i = parameter(name, ParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}
void Animator::setInteger(const std::string& name, int value) {
  // Parameters of every type share one vector of floats, so integers are held exactly up to
  // 16777216 in size.
  if (int i = parameter(name, ParameterType::Int); i >= 0) values_[i] = static_cast<float>(value);
}
int Animator::getInteger(const std::string& name) {
  int i = parameter(name, ParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::setFloat(const std::string& name, float value) {
  if (int i = parameter(name, ParameterType::Float); i >= 0) values_[i] = value;
}
float Animator::getFloat(const std::string& name) {
  int i = parameter(name, ParameterType::Float);
  return i >= 0 ? values_[i] : 0.f;
}
void Animator::setTrigger(const std::string& name) {
  if (int i = parameter(name, ParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::resetTrigger(const std::string& name) {
  if (int i = parameter(name, ParameterType::Trigger); i >= 0) values_[i] = 0;
}

bool Animator::play(const std::string& stateName, int layer) {
  if (!ready()) {
    warnOnce("Animator on " + object().path() + " has no controller; cannot play \"" + stateName + "\"");
    return false;
  }
  // A negative layer searches them all, otherwise the range is that one layer. With three layers,
  // -1 gives 0 to 2, while 5 gives 5 to 5, which the size test in the loop turns away, so the call
  // ends in the warning.
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
  for (int l = first; l <= last && l < static_cast<int>(layers_.size()); ++l) {
    int s = built_->layers[l].stateIndex(stateName);
    if (s < 0) continue;
    LayerState& ls = layers_[l];
    ls.state = s;
    // lastTime is cleared with time so that exitTimeReached does not measure a step from the old
    // state's clock. The fade's own fields can stay as they are, since takeTransitions sets them
    // anew when a fade starts.
    ls.time = ls.lastTime = 0;
    ls.next = -1;
    ls.fresh = true;
    return true;
  }
  warnOnce("Animator on " + object().path() + ": no state \"" + stateName + "\"" +
           (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
  return false;
}

bool Animator::isInState(const std::string& stateName, int layer) { return currentStateName(layer) == stateName; }

std::string Animator::currentStateName(int layer) {
  if (!ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return built_->layers[layer].states[layers_[layer].state].name;
}

bool Animator::isInTransition(int layer) {
  return ready() && layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].next >= 0;
}

float Animator::normalizedTime(int layer) {
  if (!ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  const LayerState& ls = layers_[layer];
  return stateNormalizedTime(built_->layers[layer].states[ls.state], ls.time);
}

int Animator::layerCount() { return ready() ? static_cast<int>(layers_.size()) : 0; }

void Animator::setLayerWeight(int layer, float weight) {
  if (!ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) {
    warnOnce("Animator on " + object().path() + ": no layer " + std::to_string(layer));
    return;
  }
  layers_[layer].weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::layerWeight(int layer) {
  if (!ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  return layers_[layer].weight;
}

float Animator::stateNormalizedTime(const StateDef& s, double time) const {
  float length = s.clip ? s.clip->length : 0.f;
  // A state without length has played through at once, so an exit time lets it go.
  if (length <= 0) return 1.f;
  // The result is not wrapped: 3 seconds into a 2 second clip is 1.5, and the whole part counts
  // the passes completed.
  return static_cast<float>(time / length);
}

// All conditions must hold, and an empty list holds, which leaves the decision to the exit time.
// Equals and NotEquals can compare floats directly because readCondition accepts them only for
// bools and integers.
bool Animator::conditionsHold(const Transition& t) const {
  for (const Condition& c : t.conditions) {
    float v = values_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::Trigger: ok = v != 0; break;
      case ConditionMode::Equals: ok = v == c.value; break;
      case ConditionMode::NotEquals: ok = v != c.value; break;
      case ConditionMode::Greater: ok = v > c.value; break;
      case ConditionMode::Less: ok = v < c.value; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::exitTimeReached(const Transition& t, const StateDef& s, const LayerState& ls) const {
  float now = stateNormalizedTime(s, ls.time);
  // Here the exit time stays reached once passed. A looping state with exit time 2 may leave at
  // any moment after two passes, as soon as its conditions hold.
  if (!s.loop || t.exitTime >= 1) return now >= t.exitTime;
  // A looping state with an exit time inside its clip may leave at that point of any
  // pass, but only as playback passes it, not anywhere after it.
  float before = stateNormalizedTime(s, ls.lastTime);
  // The floor goes up only in the step that crosses the exit point. With exit time 0.75, a step
  // from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95) = 0 and may leave; the step from 1.8
  // to 1.9 gives 1 and 1 and may not.
  return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
}

// The first transition that passes all tests wins, so the list's order is its priority. At most
// one is taken per call, and a state entered by a cut has its own transitions looked at from the
// next frame on.
void Animator::takeTransitions(LayerState& ls, const LayerDef& def) {
  for (const Transition& t : def.transitions) {
    if (t.from >= 0 && t.from != ls.state) continue;
    if (t.from < 0 && t.to == ls.state && !t.canTransitionToSelf) continue;
    if (t.hasExitTime && !exitTimeReached(t, def.states[ls.state], ls)) continue;
    if (!conditionsHold(t)) continue;
    // Triggers are cleared only after every test has passed, so a transition still waiting for its
    // exit time leaves them set for a later frame.
    for (const Condition& c : t.conditions)
      if (c.mode == ConditionMode::Trigger) values_[c.parameter] = 0;  // a trigger is used up by firing
    // Without a duration the layer cuts over, and this frame's pose already shows the new state at
    // time 0. With one, the old state stays current and keeps playing until advanceLayer ends the
    // fade.
    if (t.duration <= 0) {
      ls.state = t.to;
      ls.time = ls.lastTime = 0;
      ls.fresh = true;
    } else {
      ls.next = t.to;
      ls.nextTime = 0;
      ls.nextFresh = true;
      ls.fadeElapsed = 0;
      ls.fadeDuration = t.duration;
    }
    return;
  }
}

void Animator::collectEvents(const StateDef& s, double from, double to, bool fromStart) {
  if (s.clip) passedEvents(*s.clip, from, to, s.loop, fromStart, due_);
}

void Animator::advanceLayer(LayerState& ls, const LayerDef& def, float dt) {
  double before = ls.time;
  ls.lastTime = before;
  ls.time += dt * def.states[ls.state].speed;
  // Events are collected before transitions are looked for, so those passed in this step are still
  // due when the state is left in the same frame.
  collectEvents(def.states[ls.state], before, ls.time, ls.fresh);
  ls.fresh = false;
  if (ls.next >= 0) {
    double nextBefore = ls.nextTime;
    ls.nextTime += dt * def.states[ls.next].speed;
    collectEvents(def.states[ls.next], nextBefore, ls.nextTime, ls.nextFresh);
    ls.nextFresh = false;
    ls.fadeElapsed += dt;
    // With a duration of 0.25 and steps of 0.1, the fade ends on the third step. The target keeps
    // the time it gained while fading instead of starting over, and lastTime becomes its clock
    // before this step, so an exit point crossed just now still counts below.
    if (ls.fadeElapsed >= ls.fadeDuration) {
      ls.state = ls.next;
      ls.time = ls.nextTime;
      ls.lastTime = nextBefore;
      ls.next = -1;
    }
  }
  // A cross-fade runs to its end before the next transition is looked for.
  if (ls.next < 0) takeTransitions(ls, def);
}

void Animator::sampleState(const StateDef& s, double time, Pose& into) {
  if (!s.clip) return;
  float length = s.clip->length;
  float t = static_cast<float>(time);
  if (length > 0) {
    if (s.loop) {
      // fmod keeps the sign of t, so negative speeds need the correction below: in a clip of
      // length 1, 2.5 becomes 0.5, and -0.25 becomes 0.75.
      t = std::fmod(t, length);
      if (t < 0) t += length;
    } else {
      t = std::clamp(t, 0.f, length);
    }
  } else {
    t = 0;
  }
  channels_->sample(s.clip, t, into);
}

void Animator::evaluate() {
  total_.reset(channels_->size());
  for (size_t l = 0; l < layers_.size(); ++l) {
    const LayerDef& def = built_->layers[l];
    const LayerState& ls = layers_[l];
    layerPose_.reset(channels_->size());
    sampleState(def.states[ls.state], ls.time, layerPose_);
    if (ls.next >= 0) {
      fadePose_.reset(channels_->size());
      sampleState(def.states[ls.next], ls.nextTime, fadePose_);
      // The fraction comes from elapsed time: 0.1 s into a 0.25 s fade passes 0.4.
      channels_->blend(layerPose_, fadePose_, ls.fadeDuration > 0 ? ls.fadeElapsed / ls.fadeDuration : 1.f);
    }
    // Each layer overrides what lies below it by its weight; at weight 0 the channels
    // only it animates go back to their rest values.
    channels_->blend(total_, layerPose_, ls.weight, true);
  }
  channels_->apply(total_);
}

void Animator::advance(float scaledDt) {
  if (!ready()) return;
  float dt = scaledDt * speed;
  due_.clear();
  // No handler runs inside this loop, so layers_ and built_ cannot be replaced while they are
  // being walked.
  for (size_t l = 0; l < layers_.size(); ++l) advanceLayer(layers_[l], built_->layers[l], dt);
  evaluate();
  // Handlers may play states, swap the controller or switch this animator off, so
  // they run on copies once this frame's pose is written.
  if (!due_.empty()) {
    firing_.clear();
    firing_.swap(due_);  // both lists keep their capacity
    fireEvents(object(), firing_, *this);
  }
}

}  // namespace tf
