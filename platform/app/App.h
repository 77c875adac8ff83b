#pragma once

namespace tf {

// The whole program: parses the command line, builds the runtime with every platform
// module, loads the first scene and runs the main loop. Returns the exit code.
int runApp(int argc, const char* const* argv);

}  // namespace tf
