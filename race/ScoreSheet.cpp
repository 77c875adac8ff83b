/*
 * Looks up the scene's score keeper anew on each call.
 */
#include "race/ScoreSheet.h"

#include "platform/core/Scene.h"

namespace tf {

ScoreSheet* ScoreSheet::in(const Scene& scene) { return scene.findFirst<ScoreSheet>(); }

}  // namespace tf
