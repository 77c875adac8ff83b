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
  auto& types = runtime.types();
  types.add<GameManager>("GameManager");
  types.add<StartingAniamtion>("StartingAniamtion");
  types.add<TimerCount>("TimerCount");
  types.add<ScoreStats>("ScoreStats");
  types.add<Checkpoint>("Checkpoint");
  types.add<TrackSurface>("TrackSurface");
  types.add<LevelBackButton>("LevelBackButton");
}

}  // namespace tf
