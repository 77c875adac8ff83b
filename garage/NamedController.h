#pragma once
#include <string>

#include "platform/core/JsonFwd.h"

namespace tf {
class Component;
class Object;
}  // namespace tf

// The front end (main menu, sound manager, level selection) is built on top of the
// garage, so the garage reaches those controllers through the description their classes
// give of themselves, as calls by name and scripts do, never through their headers.
// Every step here is skipped silently when the controller lacks the member.
namespace tf::garage::named {

// Calls the operation `name`, with `argument` when it takes one (null when it takes none).
void call(Component& target, const char* name, const Json* argument = nullptr);
// Sets the field `name` from a plain value (a number, a text, an enumeration's name).
void set(Component& target, const char* name, const Json& value);
// The object an object or component field refers to; null when it refers to none.
Object* objectIn(Component& target, const char* name);

}  // namespace tf::garage::named
