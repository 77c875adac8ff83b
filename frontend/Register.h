#pragma once

namespace tf {

class Runtime;

// Adds the front end's component types (the main menu, settings, sound manager, daily
// reward list and preview stand) under the names the scenes use.
void registerFrontend(Runtime& runtime);

}  // namespace tf
