#pragma once
// The JSON value type by name only. Headers that pass values along (a field's reader
// and writer, an operation's argument) include this; the code that looks inside a
// value includes Json.h in its .cpp file.
#include <nlohmann/json_fwd.hpp>

namespace tf {

using Json = nlohmann::json;

}  // namespace tf
