#pragma once

namespace tf {

class Runtime;

// Provides the Input service and the system that pumps SDL events into it (keyboard,
// back button, fingers, accelerometer). Call it first, before any module that
// listens to events.
void installInput(Runtime& runtime);

}  // namespace tf
