#pragma once
// What a widget calls when it is clicked or changed: the calls wired in content
// ({target, operation, optional argument}, run through reflection in order), then
// the listeners code added at run time.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FieldInfo.h"
#include "platform/core/Ref.h"

namespace tf {

class Runtime;

namespace ui {

struct UiCall {
  ObjectRef target;
  std::string operation;
  std::shared_ptr<const Json> argument;  // empty: the widget's new value, when the operation takes one
};

// Runs the calls in order. A call whose target is gone, or whose target has no such
// operation, is logged and skipped; the calls after it still run.
void runUiCalls(Runtime& runtime, const std::string& source, const std::vector<UiCall>& calls);
// The same for a widget with a value (a slider's float, a toggle's bool, a field's
// text...), handed to the calls that take no argument of their own. Defined for the
// value types the widgets have.
template <class Value>
void runUiCalls(Runtime& runtime, const std::string& source, const std::vector<UiCall>& calls, const Value& value);

// An event without a value (a click) or with one (a slider's float, a toggle's bool...).
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  std::vector<UiCall> calls;

  int addListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void invoke(Runtime& runtime, const std::string& source, Args... args) const {
    runUiCalls(runtime, source, calls, args...);
    // A handler may add or remove listeners (or destroy the widget): work on a copy.
    auto copy = listeners_;
    for (auto& [id, fn] : copy) fn(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

// A wired call list as content writes it: [{target, operation, argument}, ...].
void readUiCalls(const Json& j, std::vector<UiCall>& calls, FieldReader& r);
void writeUiCalls(const std::vector<UiCall>& calls, Json& out);

}  // namespace ui

template <class... Args>
struct FieldCodec<ui::UiEvent<Args...>> {
  static void read(const Json& j, ui::UiEvent<Args...>& v, FieldReader& r) { ui::readUiCalls(j, v.calls, r); }
  static void write(const ui::UiEvent<Args...>& v, Json& out) { ui::writeUiCalls(v.calls, out); }
};

}  // namespace tf
