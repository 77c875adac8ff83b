#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/JsonFwd.h"

namespace tf {

// What an expectation accepts of a value: equal to a JSON value (numbers within a relative
// 1e-4, lists element by element), or a number within min and/or max.
struct ScriptRange {
  std::shared_ptr<const Json> equals;  // empty: compare with min and max
  std::optional<double> min, max;
};

// The kinds of step of a level script, read and checked once when the script is loaded, so
// that playing it meets only values of the right kind.
namespace script {

struct Key {
  std::string name;
  bool down = true;
};
struct Tilt {
  float x = 0;
};
struct Click {
  std::string path;
};
struct Call {
  std::string path;
  std::string operation;
  std::shared_ptr<const Json> argument;  // empty for none
};
struct WaitLog {
  std::string text;
  double timeout = 30;  // seconds of unscaled time before it fails
};

struct StoredValue {
  std::string key;
  ScriptRange range;  // a missing key reads "" against an expected text, 0 otherwise
};
struct ActiveFlag {
  std::string path;
  bool shown = true;
};
struct FieldValue {
  std::string type, field;  // of the first component of the type in the scene
  ScriptRange range;
};
struct Position {
  std::string path;
  std::array<double, 3> min{}, max{};  // world position bounds, metres
};
struct Expect {
  std::vector<StoredValue> store;
  std::optional<std::string> log;
  std::vector<ActiveFlag> active;
  std::optional<FieldValue> field;
  std::optional<Position> position;
};

}  // namespace script

struct ScriptStep {
  double at = 0;     // seconds of unscaled game time
  size_t index = 0;  // position in the file, for messages
  std::variant<script::Key, script::Tilt, script::Click, script::Call, script::WaitLog, script::Expect> action;
};

struct Script {
  std::string file;
  std::vector<ScriptStep> steps;
};

// Parses a script file's text; throws std::runtime_error naming the file, the step's index
// and what is wrong with it.
Script parseScript(const std::string& text, const std::string& file);

}  // namespace tf
