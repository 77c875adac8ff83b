#pragma once
// What a widget calls when it is clicked or changed: the calls wired in content
// ({target, operation, optional argument}, run through reflection in order), then
// the listeners code added at run time.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace tf {

class Runtime;

namespace ui {

struct UiCall {
  ObjectRef target;
  std::string operation;
  std::optional<Json> argument;  // absent: the widget's new value, when the operation takes one
};

// Runs the calls in order. A call whose target is gone, or whose target has no such
// operation, is logged and skipped; the calls after it still run.
void runUiCalls(Runtime& runtime, const std::string& source, const std::vector<UiCall>& calls,
                const Json* value);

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
    Json value;
    if constexpr (sizeof...(Args) == 1) value = FieldCodec<std::remove_cvref_t<Args>...>::write(args...);
    runUiCalls(runtime, source, calls, sizeof...(Args) == 1 ? &value : nullptr);
    // A handler may add or remove listeners (or destroy the widget): work on a copy.
    auto copy = listeners_;
    for (auto& [id, fn] : copy) fn(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

}  // namespace ui

template <>
struct FieldCodec<ui::UiCall> {
  static void read(const Json& j, ui::UiCall& v, FieldReader& r);
  static Json write(const ui::UiCall& v);
};

template <class... Args>
struct FieldCodec<ui::UiEvent<Args...>> {
  static void read(const Json& j, ui::UiEvent<Args...>& v, FieldReader& r) {
    FieldCodec<std::vector<ui::UiCall>>::read(j, v.calls, r);
  }
  static Json write(const ui::UiEvent<Args...>& v) { return FieldCodec<std::vector<ui::UiCall>>::write(v.calls); }
};

}  // namespace tf
