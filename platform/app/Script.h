#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/JsonFwd.h"

namespace tf {

// One timed step of a level script. "at" is seconds of unscaled game time.
struct ScriptStep {
  enum class Kind { Press, Release, Tilt, Click, Call, WaitLog, Expect };
  Kind kind;
  double at = 0;
  std::string text;   // key name, object path, or awaited log text
  std::string operation;
  std::shared_ptr<const Json> argument;  // Call: empty for none
  float tilt = 0;
  double timeout = 30;  // WaitLog: seconds of unscaled time before it fails
  std::shared_ptr<const Json> expect;  // Expect: the expectation object
  size_t index = 0;     // position in the file, for messages
};

struct Script {
  std::string file;
  std::vector<ScriptStep> steps;
};

// Parses a script file's text; throws std::runtime_error naming the file and step.
Script parseScript(const std::string& text, const std::string& file);

}  // namespace tf
