#include "frontend/Register.h"

#include "frontend/DailyReward.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MainMenuSetting.h"
#include "frontend/ScriptHolder.h"
#include "frontend/SoundManager.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerFrontend(Runtime& runtime) {
  auto& types = runtime.types();
  types.add<MainMenuManager>("MainMenuManager");
  types.add<MainMenuSetting>("MainMenuSetting");
  types.add<SoundManager>("SoundManager");
  types.add<DailyReward>("DailyReward");
  types.add<ScriptHolder>("ScriptHolder");
}

}  // namespace tf
