#pragma once
#include <string>

namespace tf {

// The folder of this installation's save data: the platform's preference folder
// unless overridden on the command line.
std::string dataDirectory(const std::string& override);
// The content folder beside the executable, unless overridden.
std::string contentDirectory(const std::string& override);

}  // namespace tf
