/*
 * Turns member names into reflected calls, writes and lookups on a controller, leaving the
 * controller alone when the name is unknown.
 */
#include "garage/NamedController.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace tf::garage::named {

// The argument must match the operation's kind: one given to an operation that takes none, or left
// out where one is needed, skips the call silently.
void call(Component& target, const char* name, const Json* argument) {
  if (const OperationInfo* op = target.classInfo()->operation(name))
    if (op->takesArgument == (argument != nullptr)) op->call(target, argument);
}

void set(Component& target, const char* name, const Json& value) {
  if (const FieldInfo* field = target.classInfo()->field(name)) {
    NullFieldReader reader;
    field->read(&target, value, reader);
  }
}

// The reference is resolved by way of its written path, so the object is looked up in the target's
// own scene. A field that writes anything but a string gives null.
Object* objectIn(Component& target, const char* name) {
  const FieldInfo* field = target.classInfo()->field(name);
  if (!field) return nullptr;
  // Object and component fields write themselves out as the object's path.
  Json path = field->write(&target);
  return path.is_string() ? target.scene().find(path.get<std::string>()) : nullptr;
}

}  // namespace tf::garage::named
