#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace tf {

// One timed step of a level script. "at" is seconds of unscaled game time.
struct ScriptStep {
  enum class Kind { Press, Release, Tilt, Click, Call, WaitLog, Expect };
  Kind kind;
  double at = 0;
  std::string text;   // key name, object path, or awaited log text
  std::string operation;
  std::optional<Json> argument;
  float tilt = 0;
  double timeout = 30;  // WaitLog: seconds of unscaled time before it fails
  Json expect;          // Expect: the expectation object
  size_t index = 0;     // position in the file, for messages
};

struct Script {
  std::string file;
  std::vector<ScriptStep> steps;
};

// Parses a script file's text; throws std::runtime_error naming the file and step.
Script parseScript(const std::string& text, const std::string& file);

}  // namespace tf
