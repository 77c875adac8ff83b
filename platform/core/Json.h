#pragma once
// The JSON library itself, for the code that parses, inspects or builds values (the
// loaders, the codecs' own .cpp file, the script player). Headers include JsonFwd.h.
#include <nlohmann/json.hpp>

#include "platform/core/JsonFwd.h"
