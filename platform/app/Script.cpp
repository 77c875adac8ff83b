/*
 * Turns a script's JSON text into typed steps, refusing malformed input before anything is played.
 * parseScript walks the list in file order and gives each element to a fresh StepReader, along
 * with the time of the step before it. The reader checks the keys, picks the action from the
 * single kind key present, and builds expectations from the smaller helpers for texts, numbers,
 * ranges and points. A failed check throws out of parseScript, so a partly read script is never
 * returned.
 */
#include "platform/app/Script.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "platform/core/Json.h"

namespace tf {

namespace {

// step() counts these to insist on exactly one. A new kind also needs its key in step()'s onlyKeys
// list and a branch in its chain, or it falls through to the last branch, which reads "expect".
const char* const kKinds[] = {"press", "release", "tilt", "click", "call", "waitLog", "expect"};

bool oneOf(const std::string& key, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (key == name) return true;
  return false;
}

// Reads one step; every failure names the file, the step's index and what is wrong.
class StepReader {
 public:
  StepReader(const std::string& file, size_t index) : file_(file), index_(index) {}

  [[noreturn]] void bad(const std::string& why) const {
    throw std::runtime_error(file_ + ": step " + std::to_string(index_) + ": " + why);
  }

  // The pointer leads into the parsed document, so a value kept in a step has to be copied. A key
  // holding JSON null is still found: "at": null is an error, not a missing time.
  static const Json* find(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

  // An empty text is refused like a missing one. `where` goes straight before the quoted key, so
  // it brings its own trailing space.
  std::string text(const Json& object, const char* key, const std::string& where) const {
    const Json* value = find(object, key);
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty())
      bad(where + "\"" + key + "\" needs a text");
    return value->get<std::string>();
  }

  double number(const Json& value, const std::string& what) const {
    if (!value.is_number() || !std::isfinite(value.get<double>())) bad(what + " needs a number, got " + value.dump());
    return value.get<double>();
  }

  // Refusing unknown keys makes a misspelt "timout" stop the load instead of quietly leaving the
  // default in force.
  void onlyKeys(const Json& object, std::initializer_list<const char*> keys, const std::string& what) const {
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (oneOf(it.key(), keys)) continue;
      std::string all;
      for (const char* key : keys) all += (all.empty() ? "" : ", ") + std::string(key);
      bad(what + " has an unknown key \"" + it.key() + "\" (" + all + ")");
    }
  }

  // {"equals": v} or {"min": a, "max": b} within object, which may hold other keys.
  ScriptRange range(const Json& object, const std::string& what) const {
    ScriptRange range;
    // Copied to the heap because the parsed document dies with parseScript; copies of the step
    // then share this one value.
    if (const Json* equals = find(object, "equals")) range.equals = std::make_shared<const Json>(*equals);
    if (const Json* min = find(object, "min")) range.min = number(*min, what + " \"min\"");
    if (const Json* max = find(object, "max")) range.max = number(*max, what + " \"max\"");
    // These test whether a bound is present, not its value, so {"min": 0} is a proper range.
    if (range.equals && (range.min || range.max)) bad(what + " takes either \"equals\" or \"min\"/\"max\"");
    if (!range.equals && !range.min && !range.max) bad(what + " needs \"equals\" or \"min\"/\"max\"");
    return range;
  }

  std::array<double, 3> point(const Json& object, const char* key, const std::string& what) const {
    const Json* value = find(object, key);
    if (!value || !value->is_array() || value->size() != 3)
      bad(what + " needs \"" + key + "\" as [x, y, z]");
    std::array<double, 3> out{};
    for (size_t i = 0; i < 3; ++i) out[i] = number((*value)[i], what + " \"" + key + "\"");
    return out;
  }

  script::Expect expect(const Json& e) const {
    // An empty object would hold without checking anything, so it is an error. Several keys may
    // stand together, and the player then requires them all.
    if (!e.is_object() || e.empty()) bad("\"expect\" needs an object such as {\"store\": {...}}");
    onlyKeys(e, {"store", "log", "active", "field", "position"}, "\"expect\"");
    script::Expect out;
    if (const Json* store = find(e, "store")) {
      if (!store->is_object()) bad("\"store\" needs {\"Key\": value}");
      for (auto it = store->begin(); it != store->end(); ++it) {
        const std::string what = "store \"" + it.key() + "\"";
        const Json& want = it.value();
        // A bare number or text is shorthand for equality: {"Coins": 5} means the same as
        // {"Coins": {"equals": 5}}. Other kinds, such as a list, have to use the long form.
        if (want.is_object()) {
          onlyKeys(want, {"equals", "min", "max"}, what);
          out.store.push_back({it.key(), range(want, what)});
        } else if (want.is_number() || want.is_string()) {
          out.store.push_back({it.key(), ScriptRange{std::make_shared<const Json>(want), {}, {}}});
        } else {
          bad(what + " needs a number, a text or {\"min\": ..., \"max\": ...}, got " + want.dump());
        }
      }
    }
    if (const Json* log = find(e, "log")) {
      if (!log->is_string()) bad("\"log\" needs a text");
      out.log = log->get<std::string>();
    }
    if (const Json* active = find(e, "active")) {
      if (!active->is_object()) bad("\"active\" needs {\"/Path\": true}");
      for (auto it = active->begin(); it != active->end(); ++it) {
        if (!it.value().is_boolean()) bad("\"active\" \"" + it.key() + "\" needs true or false");
        out.active.push_back({it.key(), it.value().get<bool>()});
      }
    }
    if (const Json* field = find(e, "field")) {
      if (!field->is_object()) bad("\"field\" needs type, field and equals or min/max");
      // The range keys sit beside type and field here, so the key check belongs to this caller and
      // range() ignores keys it does not know.
      onlyKeys(*field, {"type", "field", "equals", "min", "max"}, "\"field\"");
      script::FieldValue f;
      f.type = text(*field, "type", "\"field\" ");
      f.field = text(*field, "field", "\"field\" ");
      f.range = range(*field, "\"field\"");
      out.field = std::move(f);
    }
    if (const Json* position = find(e, "position")) {
      if (!position->is_object()) bad("\"position\" needs path, min [x, y, z] and max [x, y, z]");
      onlyKeys(*position, {"path", "min", "max"}, "\"position\"");
      out.position = {text(*position, "path", "\"position\" "), point(*position, "min", "\"position\""),
                      point(*position, "max", "\"position\"")};
    }
    return out;
  }

  // `earliest` is the time of the step before, or 0 for the first. A step without "at" takes it
  // over and so falls due together with its predecessor: times 2, none, 5 load as 2, 2, 5, while 2
  // followed by 1 is refused.
  ScriptStep step(const Json& s, double earliest) const {
    if (!s.is_object()) bad("a step is an object");
    int kinds = 0;
    for (const char* kind : kKinds) kinds += s.contains(kind) ? 1 : 0;
    if (kinds != 1) bad("a step does exactly one of press, release, tilt, click, call, waitLog, expect");
    // "comment" is accepted here but not kept in the step.
    onlyKeys(s, {"at", "press", "release", "tilt", "click", "call", "operation", "argument", "waitLog", "timeout",
                 "expect", "comment"},
             "the step");
    // onlyKeys cannot tell which extras go with which kind, so a press step carrying "argument"
    // would get past it; these two checks tie the extras to their kind.
    if (!s.contains("call") && (s.contains("operation") || s.contains("argument")))
      bad("\"operation\" and \"argument\" belong to a call step");
    if (!s.contains("waitLog") && s.contains("timeout")) bad("\"timeout\" belongs to a waitLog step");

    ScriptStep step;
    step.index = index_;
    step.at = earliest;
    if (const Json* at = find(s, "at")) {
      if (!at->is_number() || !std::isfinite(at->get<double>()) || at->get<double>() < 0)
        bad("\"at\" needs seconds >= 0");
      step.at = at->get<double>();
    }
    // Equal times pass, and the steps then run in file order. The player relies on this ordering,
    // as it stops at the first step that is not yet due.
    if (step.at < earliest) bad("steps must be in time order");

    if (s.contains("press")) {
      step.action = script::Key{text(s, "press", ""), true};
    } else if (s.contains("release")) {
      step.action = script::Key{text(s, "release", ""), false};
    } else if (const Json* tilt = find(s, "tilt")) {
      // A tilt is the accelerometer's x in g; a float holds any sensible one.
      const double x = number(*tilt, "\"tilt\"");
      // Tested while still a double, because converting a value beyond a float's range is
      // undefined.
      if (std::abs(x) > 1e6) bad("\"tilt\" needs a number from -1e6 to 1e6");
      step.action = script::Tilt{static_cast<float>(x)};
    } else if (s.contains("click")) {
      step.action = script::Click{text(s, "click", "")};
    } else if (s.contains("call")) {
      script::Call call{text(s, "call", ""), text(s, "operation", "a call step's "), nullptr};
      // Without "argument" the pointer stays null, whereas an explicit null becomes a pointer to a
      // JSON null.
      if (const Json* argument = find(s, "argument")) call.argument = std::make_shared<const Json>(*argument);
      step.action = std::move(call);
    } else if (s.contains("waitLog")) {
      // The 30 s repeats the default in script::WaitLog, so change both together.
      script::WaitLog wait{text(s, "waitLog", ""), 30};
      if (const Json* timeout = find(s, "timeout")) {
        wait.timeout = number(*timeout, "\"timeout\"");
        if (wait.timeout <= 0) bad("\"timeout\" needs seconds > 0");
      }
      step.action = std::move(wait);
    } else {
      // The count above guarantees that "expect" is present once the other kinds are ruled out.
      step.action = expect(s.at("expect"));
    }
    return step;
  }

 private:
  // Borrowed from parseScript's caller; the reader lives only for the one expression that reads a
  // step.
  const std::string& file_;
  size_t index_;
};

}  // namespace

Script parseScript(const std::string& text, const std::string& file) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::exception& e) {
    // Besides bad syntax, a number past a double's range (1e400) is refused here.
    throw std::runtime_error(file + ": bad JSON: " + e.what());
  }
  // An empty list is valid and gives a script without steps.
  if (!j.is_array()) throw std::runtime_error(file + ": a script is a list of steps");
  Script script{file, {}};
  double last = 0;
  for (size_t i = 0; i < j.size(); ++i) {
    script.steps.push_back(StepReader(file, i).step(j[i], last));
    last = script.steps.back().at;
  }
  return script;
}

}  // namespace tf
