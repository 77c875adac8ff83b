#include "race/RaceControl.h"

#include "platform/core/Scene.h"

namespace tf {

RaceControl* RaceControl::in(const Scene& scene) { return scene.findFirst<RaceControl>(); }

}  // namespace tf
