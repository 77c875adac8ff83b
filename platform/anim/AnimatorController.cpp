/*
 * Builds an animator controller from JSON, turning the names of parameters and states into indices
 * that playback uses without further checks. The reading order matters: parameters come before
 * layers, because conditions refer to them, and within a layer the states come before the default
 * state and the transitions. Each reader looks names up in what has been built so far, and a name
 * not found there fails with its place in the file. A state's clip is either fetched through the
 * loader or parsed in place by parseClip.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "platform/content/JsonPlace.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"

namespace tf {

// Returns -1 for an unknown name, which callers test before indexing. readLayer also uses it to
// detect a second state of the same name.
int LayerDef::stateIndex(const std::string& n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

// Conditions and the animator's values address parameters by this index, so the list must keep its
// order once it has been read.
int AnimatorController::parameterIndex(const std::string& n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

namespace {

// The result refers into j and lasts only as long as that document. The test comes first because
// the const lookup cannot supply a value for an absent key.
const Json& member(const Json& j, const char* key, const JsonPlace& w) {
  if (!j.contains(key)) w.at(key).fail("missing");
  return j[key];
}

// Empty names are refused along with other types, which keeps a state's name distinct from the
// empty string currentStateName returns when there is no state to report.
std::string text(const Json& j, const JsonPlace& w) {
  if (!j.is_string() || j.get<std::string>().empty()) w.fail("expected a name, got " + jsonTypeName(j));
  return j.get<std::string>();
}

float number(const Json& j, const JsonPlace& w) {
  if (!j.is_number() || !std::isfinite(j.get<double>())) w.fail("expected a number, got " + jsonTypeName(j));
  return j.get<float>();
}

ParameterDef readParameter(const Json& j, const JsonPlace& w) {
  if (!j.is_object()) w.fail("expected a parameter object");
  ParameterDef p;
  p.name = text(member(j, "name", w), w.at("name"));
  // The type has to be known before the default, since it decides which JSON values are accepted
  // there.
  const Json& type = member(j, "type", w);
  NullFieldReader none;
  try {
    FieldCodec<ParameterType>::read(type, p.type, none);
  } catch (const FieldError& e) {
    w.at("type").fail(e.what());
  }
  if (j.contains("default")) {
    const Json& d = j["default"];
    JsonPlace dw = w.at("default");
    switch (p.type) {
      case ParameterType::Bool:
      case ParameterType::Trigger:
        if (!d.is_boolean()) dw.fail("expected true or false");
        // Bools and triggers are stored as 1 or 0 in the same float as numbers. A trigger with
        // default true therefore starts out set and can fire a transition in the first frame.
        p.defaultValue = d.get<bool>() ? 1.f : 0.f;
        break;
      case ParameterType::Int:
        // The test goes by how the number is written, so 2 is accepted and 2.0 is not.
        if (!d.is_number_integer()) dw.fail("expected an integer");
        p.defaultValue = static_cast<float>(d.get<int>());
        break;
      case ParameterType::Float: p.defaultValue = number(d, dw); break;
    }
  }
  return p;
}

Condition readCondition(const Json& j, const AnimatorController& c, const JsonPlace& w) {
  if (!j.is_object()) w.fail("expected a condition object");
  Condition cond;
  std::string name = text(member(j, "parameter", w), w.at("parameter"));
  cond.parameter = c.parameterIndex(name);
  if (cond.parameter < 0) w.at("parameter").fail("no parameter \"" + name + "\" is declared");
  const ParameterDef& p = c.parameters[cond.parameter];
  // modes and values are parallel: found indexes both, so a new comparison needs the same position
  // in each and a larger loop bound.
  const char* modes[] = {"equals", "notEquals", "greater", "less"};
  const ConditionMode values[] = {ConditionMode::Equals, ConditionMode::NotEquals, ConditionMode::Greater,
                                  ConditionMode::Less};
  int found = -1;
  for (int i = 0; i < 4; ++i)
    if (j.contains(modes[i])) {
      // Two comparisons in one condition are an error. A range such as 1 to 5 is written as two
      // conditions, one with greater and one with less, since a transition requires all of its
      // conditions.
      if (found >= 0)
        w.fail("a condition tests one thing; it has both " + std::string(modes[found]) + " and " + modes[i]);
      found = i;
    }
  // Naming the parameter is the whole condition for a trigger. cond.value is left alone, as
  // conditionsHold does not read it in this mode.
  if (p.type == ParameterType::Trigger) {
    if (found >= 0) w.at(modes[found]).fail("\"" + name + "\" is a trigger: it takes no comparison");
    cond.mode = ConditionMode::Trigger;
    return cond;
  }
  // This has to precede the lookups below, which use found as an array index.
  if (found < 0) w.fail("expected one of equals, notEquals, greater or less for \"" + name + "\"");
  cond.mode = values[found];
  const Json& v = j[modes[found]];
  JsonPlace vw = w.at(modes[found]);
  switch (p.type) {
    case ParameterType::Bool:
      if (cond.mode == ConditionMode::Greater || cond.mode == ConditionMode::Less)
        vw.fail("\"" + name + "\" is a bool: compare it with equals or notEquals");
      if (!v.is_boolean()) vw.fail("expected true or false");
      cond.value = v.get<bool>() ? 1.f : 0.f;
      break;
    case ParameterType::Int:
      if (!v.is_number_integer()) vw.fail("expected an integer");
      cond.value = static_cast<float>(v.get<int>());
      break;
    case ParameterType::Float:
      // A float that changes in steps can pass a value without ever being equal to it, so only
      // greater and less are accepted.
      if (cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEquals)
        vw.fail("\"" + name + "\" is a float: compare it with greater or less");
      cond.value = number(v, vw);
      break;
    // Triggers have already returned above; the case only completes the switch.
    case ParameterType::Trigger: break;
  }
  return cond;
}

StateDef readState(const Json& j, const JsonPlace& w, const ClipLoader& loadClip) {
  if (!j.is_object()) w.fail("expected a state object");
  StateDef s;
  s.name = text(member(j, "name", w), w.at("name"));
  // A null clip means the same as none. Such a state adds nothing to the pose, and its normalized
  // time is 1 from the start, so an exit time up to 1 lets it go at once.
  if (j.contains("clip") && !j["clip"].is_null()) {
    const Json& clip = j["clip"];
    if (clip.is_string()) {
      try {
        // The loader has to return a clip or throw, because the result is used right below. What
        // it throws is reported again with the place of the reference in this file.
        s.clip = loadClip(clip.get<std::string>());
      } catch (const std::exception& e) {
        w.at("clip").fail(e.what());
      }
    } else {
      // An inline clip is read with this file's name and its own path, and takes the state's name
      // if it has none.
      s.clip = parseClip(clip, w.file, w.at("clip").path, s.name);
    }
    // The clip's setting is only the starting point and must be copied before "loop" is read: a
    // looping clip in a state with "loop": false plays once.
    s.loop = s.clip->loop;
  }
  if (j.contains("speed")) s.speed = number(j["speed"], w.at("speed"));
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) w.at("loop").fail("expected true or false");
    s.loop = j["loop"].get<bool>();
  }
  return s;
}

Transition readTransition(const Json& j, const LayerDef& layer, const AnimatorController& c, const JsonPlace& w) {
  if (!j.is_object()) w.fail("expected a transition object");
  Transition t;
  std::string from = text(member(j, "from", w), w.at("from"));
  // "Any" is never looked up as a state; from keeps its initial value, and a negative one matches
  // whatever state is playing. A state that is itself called "Any" cannot be named as a source.
  if (from != "Any") {
    t.from = layer.stateIndex(from);
    if (t.from < 0) w.at("from").fail("no state \"" + from + "\" in this layer (or \"Any\")");
  }
  std::string to = text(member(j, "to", w), w.at("to"));
  t.to = layer.stateIndex(to);
  if (t.to < 0) w.at("to").fail("no state \"" + to + "\" in this layer");
  if (j.contains("conditions")) {
    const Json& conds = j["conditions"];
    if (!conds.is_array()) w.at("conditions").fail("expected a list");
    for (size_t i = 0; i < conds.size(); ++i)
      t.conditions.push_back(readCondition(conds[i], c, w.at("conditions").at(i)));
  }
  if (j.contains("exitTime") && !j["exitTime"].is_null()) {
    // The flag is needed because 0 is a valid exit time and differs from having none. Values above
    // 1 are allowed too: 2 means after two passes of the clip.
    t.hasExitTime = true;
    t.exitTime = number(j["exitTime"], w.at("exitTime"));
    if (t.exitTime < 0) w.at("exitTime").fail("expected a fraction of the state's clip, 0 or more");
  }
  if (j.contains("duration")) {
    t.duration = number(j["duration"], w.at("duration"));
    if (t.duration < 0) w.at("duration").fail("expected seconds, 0 or more");
  }
  if (j.contains("canTransitionToSelf")) {
    if (!j["canTransitionToSelf"].is_boolean()) w.at("canTransitionToSelf").fail("expected true or false");
    t.canTransitionToSelf = j["canTransitionToSelf"].get<bool>();
  }
  // Without either it would fire every frame and the state machine would never rest.
  if (t.conditions.empty() && !t.hasExitTime) w.fail("a transition needs conditions, an exitTime or both");
  return t;
}

LayerDef readLayer(const Json& j, const AnimatorController& c, const JsonPlace& w, const ClipLoader& loadClip) {
  if (!j.is_object()) w.fail("expected a layer object");
  LayerDef l;
  l.name = j.contains("name") ? text(j["name"], w.at("name")) : "Layer";
  if (j.contains("weight")) {
    l.weight = number(j["weight"], w.at("weight"));
    // A weight outside 0 to 1 is an error in the file, whereas setLayerWeight clamps it at run
    // time.
    if (l.weight < 0 || l.weight > 1) w.at("weight").fail("expected a weight from 0 to 1");
  }
  const Json& states = member(j, "states", w);
  if (!states.is_array() || states.empty()) w.at("states").fail("expected a list of at least one state");
  for (size_t i = 0; i < states.size(); ++i) {
    StateDef s = readState(states[i], w.at("states").at(i), loadClip);
    // The check runs before the state is added, otherwise it would find itself. Unique names
    // matter because transitions and play refer to states by name.
    if (l.stateIndex(s.name) >= 0) w.at("states").at(i).at("name").fail("a second state named \"" + s.name + "\"");
    l.states.push_back(std::move(s));
  }
  if (j.contains("defaultState")) {
    std::string d = text(j["defaultState"], w.at("defaultState"));
    l.defaultState = l.stateIndex(d);
    if (l.defaultState < 0) w.at("defaultState").fail("no state \"" + d + "\" in this layer");
  }
  if (j.contains("transitions")) {
    const Json& ts = j["transitions"];
    if (!ts.is_array()) w.at("transitions").fail("expected a list");
    // File order is priority, and the stable partition below keeps it within each group: A to B,
    // Any to C, A to D becomes Any to C, A to B, A to D. Reading a transition uses only the
    // layer's states, which are complete by now.
    for (size_t i = 0; i < ts.size(); ++i)
      l.transitions.push_back(readTransition(ts[i], l, c, w.at("transitions").at(i)));
  }
  // "Any" transitions go first so that they can interrupt whatever state is playing.
  std::stable_partition(l.transitions.begin(), l.transitions.end(), [](const Transition& t) { return t.from < 0; });
  return l;
}

}  // namespace

std::shared_ptr<AnimatorController> parseController(const Json& json, const std::string& file,
                                                    const ClipLoader& loadClip) {
  JsonPlace w{file, ""};
  if (!json.is_object()) w.fail("expected an animator controller object");
  auto c = std::make_shared<AnimatorController>();
  if (json.contains("parameters")) {
    const Json& ps = json["parameters"];
    if (!ps.is_array()) w.at("parameters").fail("expected a list");
    for (size_t i = 0; i < ps.size(); ++i) {
      ParameterDef p = readParameter(ps[i], w.at("parameters").at(i));
      // A duplicate is refused because lookups return the first match, so a second parameter of
      // that name could never be reached.
      if (c->parameterIndex(p.name) >= 0)
        w.at("parameters").at(i).at("name").fail("a second parameter named \"" + p.name + "\"");
      c->parameters.push_back(std::move(p));
    }
  }
  const Json& layers = member(json, "layers", w);
  if (!layers.is_array() || layers.empty()) w.at("layers").fail("expected a list of at least one layer");
  // The order of layers is kept, and evaluate blends them in that order, so a later layer
  // overrides the ones before it.
  for (size_t i = 0; i < layers.size(); ++i)
    c->layers.push_back(readLayer(layers[i], *c, w.at("layers").at(i), loadClip));
  return c;
}

}  // namespace tf
