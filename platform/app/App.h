#pragma once

#include <functional>

namespace tf {

class Runtime;

// Adds the game's own component types; the platform never names them itself.
using GameRegistration = std::function<void(Runtime&)>;

// The whole program: parses the command line, builds the runtime with every platform
// module, loads the first scene and runs the main loop. Returns the exit code.
int runApp(int argc, const char* const* argv, const GameRegistration& registerGame);

}  // namespace tf
