/*
 * Hands the level flow's component classes to the runtime's type registry in one call; a new
 * component has to join this list to be registered.
 */
#include "levelplay/Register.h"

#include "levelplay/Checkpoint.h"
#include "levelplay/GameManager.h"
#include "levelplay/LevelBackButton.h"
#include "levelplay/ScoreStats.h"
#include "levelplay/StartingAniamtion.h"
#include "levelplay/TimerCount.h"
#include "levelplay/TrackSurface.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerLevelplay(Runtime& runtime) {
  registerComponents<GameManager, StartingAniamtion, TimerCount, ScoreStats, Checkpoint, TrackSurface, LevelBackButton>(
      runtime.types());
}

}  // namespace tf
