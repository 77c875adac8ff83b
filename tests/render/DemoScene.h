#pragma once
#include <string>

#include "platform/core/Runtime.h"

namespace tf::test {

// A small riding scene in the style of a level: a track profile with a ramp and a
// loop, crates, a barrel, a glowing lamp, dust particles, a sign and a sun with
// shadows. The benchmark draws it and a test checks that it draws.
void buildDemoScene(Runtime& runtime, Scene& scene);

}  // namespace tf::test
