#pragma once

namespace tf {

class Runtime;

// Provides the Tweens service and the system that advances it.
void installTween(Runtime& runtime);

}  // namespace tf
