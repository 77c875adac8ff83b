/*
 * Finds the level controller afresh on each call; a scene without one counts as already started.
 */
#include "race/RaceControl.h"

#include "platform/core/Scene.h"

namespace tf {

RaceControl* RaceControl::in(const Scene& scene) { return scene.findFirst<RaceControl>(); }

bool RaceControl::goGiven(const Scene& scene) {
  const RaceControl* race = in(scene);
  return !race || race->ridingStarted();
}

}  // namespace tf
