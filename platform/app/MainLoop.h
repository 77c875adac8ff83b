#pragma once

namespace tf {

class FramePacer;
class Runtime;
class ScriptPlayer;
struct CommandLine;

// Frames until the run is over: quit, --seconds of unscaled game time, the script done
// or failed. Headless and offscreen runs go at the fixed frame time, so they repeat bit
// for bit (screenshots included); a window runs on the wall clock at the pacer's pace,
// and while it is minimised or in the background no frame runs at all: the level waits,
// silent, and goes on where it was when the window comes back.
void runFrames(Runtime& runtime, const CommandLine& cl, ScriptPlayer* player, FramePacer& pacer);

}  // namespace tf
