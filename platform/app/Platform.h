#pragma once
#include "platform/app/CommandLine.h"

namespace tf {

class Runtime;
struct ScriptHost;

// Installs every platform module into the runtime for the chosen mode, in the order
// their systems take part in the frame. Fills in what a script needs of them.
void installPlatform(Runtime& runtime, const CommandLine& cl, ScriptHost& host);

}  // namespace tf
