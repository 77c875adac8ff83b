#pragma once
#include <string>

namespace tf {

class Runtime;

// Makes the content folder the runtime's source of scenes, templates and resources.
// Throws ContentError when build.json is missing or broken.
void installContent(Runtime& runtime, const std::string& contentRoot);

}  // namespace tf
