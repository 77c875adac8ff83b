#pragma once

#include <string>
#include <variant>

namespace tf {

// What one key of the store holds: a key keeps the type it was last written with.
using StoreValue = std::variant<int, float, std::string>;

}  // namespace tf
