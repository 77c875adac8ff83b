#pragma once

namespace tf {

class Runtime;

// Applies content/settings.json: declares the physics layers that content names, sizes
// the physics pools and reads the web addresses the game links to.
// A missing file changes nothing; a broken one is a ContentError.
void applySettings(Runtime& runtime);

}  // namespace tf
