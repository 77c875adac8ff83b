#include "platform/app/Script.h"

#include <set>
#include <stdexcept>

#include "platform/core/Json.h"

namespace tf {

namespace {

[[noreturn]] void bad(const std::string& file, size_t i, const std::string& why) {
  throw std::runtime_error(file + ": step " + std::to_string(i) + ": " + why);
}

std::string stringField(const Json& s, const char* key, const std::string& file, size_t i) {
  if (!s[key].is_string() || s[key].get<std::string>().empty()) bad(file, i, std::string("\"") + key + "\" needs a text");
  return s[key].get<std::string>();
}

void checkExpect(const Json& e, const std::string& file, size_t i) {
  static const std::set<std::string> kinds = {"store", "log", "active", "field", "position"};
  if (!e.is_object() || e.empty()) bad(file, i, "\"expect\" needs an object such as {\"store\": {...}}");
  for (auto it = e.begin(); it != e.end(); ++it)
    if (!kinds.count(it.key()))
      bad(file, i, "unknown expectation \"" + it.key() + "\" (store, log, active, field, position)");
  if (e.contains("store") && !e["store"].is_object()) bad(file, i, "\"store\" needs {\"Key\": value}");
  if (e.contains("log") && !e["log"].is_string()) bad(file, i, "\"log\" needs a text");
  if (e.contains("active") && !e["active"].is_object()) bad(file, i, "\"active\" needs {\"/Path\": true}");
  if (e.contains("field")) {
    const Json& f = e["field"];
    if (!f.is_object() || !f.contains("type") || !f.contains("field") ||
        !(f.contains("equals") || f.contains("min") || f.contains("max")))
      bad(file, i, "\"field\" needs type, field and equals or min/max");
  }
  if (e.contains("position")) {
    const Json& p = e["position"];
    if (!p.is_object() || !p.contains("path") || !p.contains("min") || !p.contains("max"))
      bad(file, i, "\"position\" needs path, min [x,y,z] and max [x,y,z]");
  }
}

}  // namespace

Script parseScript(const std::string& text, const std::string& file) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw std::runtime_error(file + ": bad JSON: " + e.what());
  }
  if (!j.is_array()) throw std::runtime_error(file + ": a script is a list of steps");
  Script script{file, {}};
  double last = 0;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& s = j[i];
    if (!s.is_object()) bad(file, i, "a step is an object");
    ScriptStep step;
    step.index = i;
    if (s.contains("at")) {
      if (!s["at"].is_number() || s["at"].get<double>() < 0) bad(file, i, "\"at\" needs seconds >= 0");
      step.at = s["at"].get<double>();
    } else {
      step.at = last;
    }
    if (step.at < last) bad(file, i, "steps must be in time order");
    last = step.at;
    int kinds = 0;
    if (s.contains("press")) step.kind = ScriptStep::Kind::Press, step.text = stringField(s, "press", file, i), ++kinds;
    if (s.contains("release"))
      step.kind = ScriptStep::Kind::Release, step.text = stringField(s, "release", file, i), ++kinds;
    if (s.contains("tilt")) {
      if (!s["tilt"].is_number()) bad(file, i, "\"tilt\" needs a number");
      step.kind = ScriptStep::Kind::Tilt, step.tilt = s["tilt"].get<float>(), ++kinds;
    }
    if (s.contains("click")) step.kind = ScriptStep::Kind::Click, step.text = stringField(s, "click", file, i), ++kinds;
    if (s.contains("call")) {
      step.kind = ScriptStep::Kind::Call, step.text = stringField(s, "call", file, i), ++kinds;
      step.operation = stringField(s, "operation", file, i);
      if (s.contains("argument")) step.argument = std::make_shared<const Json>(s["argument"]);
    }
    if (s.contains("waitLog")) {
      step.kind = ScriptStep::Kind::WaitLog, step.text = stringField(s, "waitLog", file, i), ++kinds;
      if (s.contains("timeout")) {
        if (!s["timeout"].is_number() || s["timeout"].get<double>() <= 0) bad(file, i, "\"timeout\" needs seconds > 0");
        step.timeout = s["timeout"].get<double>();
      }
    }
    if (s.contains("expect")) {
      checkExpect(s["expect"], file, i);
      step.kind = ScriptStep::Kind::Expect, step.expect = std::make_shared<const Json>(s["expect"]), ++kinds;
    }
    if (kinds != 1)
      bad(file, i, "a step does exactly one of press, release, tilt, click, call, waitLog, expect");
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace tf
