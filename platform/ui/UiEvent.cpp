#include "platform/ui/UiEvent.h"

#include "platform/core/Runtime.h"

namespace tf {

void FieldCodec<ui::UiCall>::read(const Json& j, ui::UiCall& v, FieldReader& r) {
  if (!j.is_object()) throw FieldError("expected {\"target\": ..., \"operation\": ...}, got " + jsonTypeName(j));
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "operation" && it.key() != "argument")
      throw FieldError("unknown key \"" + it.key() + "\" in a call (target, operation, argument)");
  if (!j.contains("operation") || !j["operation"].is_string() || j["operation"].get<std::string>().empty())
    throw FieldError("a call needs an \"operation\" name");
  if (!j.contains("target") || j["target"].is_null()) throw FieldError("a call needs a \"target\" object");
  ui::UiCall call;
  call.target = r.object(j["target"]);
  call.operation = j["operation"].get<std::string>();
  if (j.contains("argument")) call.argument = j["argument"];
  v = std::move(call);
}

Json FieldCodec<ui::UiCall>::write(const ui::UiCall& v) {
  Json out = {{"target", FieldCodec<ObjectRef>::write(v.target)}, {"operation", v.operation}};
  if (v.argument) out["argument"] = *v.argument;
  return out;
}

namespace ui {

void runUiCalls(Runtime& runtime, const std::string& source, const std::vector<UiCall>& calls, const Json* value) {
  // Copy: a handler may rewire or destroy the widget that holds the list.
  std::vector<UiCall> list = calls;
  for (const UiCall& call : list) {
    Object* target = call.target.get();
    if (!target) {
      runtime.log().write(source + ": the target of " + call.operation + " is gone");
      continue;
    }
    const Json* argument = call.argument ? &*call.argument : value;
    try {
      if (sendMessage(*target, call.operation, argument) == 0)
        runtime.log().write(source + ": no component of " + target->path() + " has the operation " + call.operation);
    } catch (const std::exception& e) {
      runtime.log().write(source + ": calling " + call.operation + " on " + target->path() + ": " + e.what());
    }
  }
}

}  // namespace ui
}  // namespace tf
