#pragma once

namespace tf {

class Runtime;

// Adds the level flow's component types (GameManager, the start sequence, race clock,
// score and checkpoints) under the names the scenes use.
void registerLevelplay(Runtime& runtime);

}  // namespace tf
