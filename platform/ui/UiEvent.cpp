/*
 * Reads and writes the calls wired to a widget's event and runs them by operation name. A value,
 * when the widget has one, is turned into JSON once and offered to the calls; a call's own
 * argument takes precedence. Reading is strict and throws FieldError, while running logs a failed
 * call and goes on with the next.
 */
#include "platform/ui/UiEvent.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {

// Stands ahead of readUiCalls because a specialization must be declared before the vector codec
// used there would instantiate it.
template <>
struct FieldCodec<ui::UiCall> {
  static void read(const Json& j, ui::UiCall& v, FieldReader& r) {
    if (!j.is_object()) throw FieldError("expected {\"target\": ..., \"operation\": ...}, got " + jsonTypeName(j));
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "target" && it.key() != "operation" && it.key() != "argument")
        throw FieldError("unknown key \"" + it.key() + "\" in a call (target, operation, argument)");
    if (!j.contains("operation") || !j["operation"].is_string() || j["operation"].get<std::string>().empty())
      throw FieldError("a call needs an \"operation\" name");
    if (!j.contains("target") || j["target"].is_null()) throw FieldError("a call needs a \"target\" object");
    // Filled in a local first, so v keeps its old content if reading the target throws.
    ui::UiCall call;
    call.target = r.object(j["target"]);
    call.operation = j["operation"].get<std::string>();
    // Presence decides, not the value: a written null is stored as an argument and still replaces
    // the widget's value.
    if (j.contains("argument")) call.argument = std::make_shared<const Json>(j["argument"]);
    v = std::move(call);
  }

  static void write(const ui::UiCall& v, Json& out) {
    out = {{"operation", v.operation}};
    FieldCodec<ObjectRef>::write(v.target, out["target"]);
    if (v.argument) out["argument"] = *v.argument;
  }
};

namespace ui {

void readUiCalls(const Json& j, std::vector<UiCall>& calls, FieldReader& r) {
  FieldCodec<std::vector<UiCall>>::read(j, calls, r);
}

void writeUiCalls(const std::vector<UiCall>& calls, Json& out) { FieldCodec<std::vector<UiCall>>::write(calls, out); }

namespace {

void runCalls(Runtime& runtime, const std::string& source, const std::vector<UiCall>& calls, const Json* value) {
  // Copy: a handler may rewire or destroy the widget that holds the list.
  std::vector<UiCall> list = calls;
  for (const UiCall& call : list) {
    // Looked up at each turn, since an earlier call in the list may have destroyed this target.
    Object* target = call.target.get();
    if (!target) {
      runtime.log().write(source + ": the target of " + call.operation + " is gone");
      continue;
    }
    const Json* argument = call.argument ? call.argument.get() : value;
    try {
      if (sendMessage(*target, call.operation, argument) == 0)
        runtime.log().write(source + ": no component of " + target->path() + " has the operation " + call.operation);
    } catch (const std::exception& e) {
      runtime.log().write(source + ": calling " + call.operation + " on " + target->path() + ": " + e.what());
    }
  }
}

}  // namespace

void runUiCalls(Runtime& runtime, const std::string& source, const std::vector<UiCall>& calls) {
  runCalls(runtime, source, calls, nullptr);
}

template <class Value>
void runUiCalls(Runtime& runtime, const std::string& source, const std::vector<UiCall>& calls, const Value& value) {
  Json written;
  FieldCodec<Value>::write(value, written);
  runCalls(runtime, source, calls, &written);
}

// The template body lives here, so each value type an event uses needs a line below; another type
// would compile in the header's invoke and then fail to link.
template void runUiCalls<bool>(Runtime&, const std::string&, const std::vector<UiCall>&, const bool&);
template void runUiCalls<int>(Runtime&, const std::string&, const std::vector<UiCall>&, const int&);
template void runUiCalls<float>(Runtime&, const std::string&, const std::vector<UiCall>&, const float&);
template void runUiCalls<std::string>(Runtime&, const std::string&, const std::vector<UiCall>&,
                                      const std::string&);

}  // namespace ui
}  // namespace tf
