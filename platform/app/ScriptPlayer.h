#pragma once
#include <functional>
#include <string>

#include "platform/app/Script.h"
#include "platform/core/System.h"

namespace tf {

class Object;
class Store;

// What a script reaches: the key states, the tilt, UI presses and the save store.
struct ScriptHost {
  std::function<bool(const std::string& key, bool down)> setKey;  // false for an unknown key
  std::function<void(float x)> setTilt;
  std::function<bool(Object& element, std::string& error)> press;
  Store* store = nullptr;
};

// Plays a script at the start of each frame (with input polling), in unscaled game time.
// The first failed expectation stops it with a message saying what differed.
class ScriptPlayer : public System {
 public:
  ScriptPlayer(Script script, ScriptHost host) : script_(std::move(script)), host_(std::move(host)) {}

  void pollInput(Runtime& runtime) override;

  bool finished() const { return next_ >= script_.steps.size() || failed_; }
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }
  size_t expectationsMet() const { return met_; }

 private:
  bool run(Runtime& runtime, const ScriptStep& step);  // false: not done yet (waiting)
  bool check(Runtime& runtime, const script::Expect& expect, std::string& why);
  void fail(const ScriptStep& step, const std::string& why);

  Script script_;
  ScriptHost host_;
  size_t next_ = 0;
  size_t logMark_ = 0;  // waitLog looks at lines written since the previous step
  double waitStarted_ = -1;
  bool failed_ = false;
  std::string failure_;
  size_t met_ = 0;
};

}  // namespace tf
