#pragma once

namespace tf {

// How long the phases of a scene's last physics step took, in microseconds of wall
// time. Bullet's own work is `simulate`; the rest is the runtime's.
struct StepProfile {
  float structure = 0;     // placing new colliders and bodies, building joints
  float transformsIn = 0;  // kinematic bodies, teleports, moved static colliders
  float simulate = 0;      // Bullet's stepSimulation
  float transformsOut = 0;  // drag, speed limit, poses written back
  float triggers = 0;      // overlaps found and callbacks made
  float runtimeShare() const { return structure + transformsIn + transformsOut + triggers; }
};

}  // namespace tf
