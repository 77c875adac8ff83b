/*
 * One call puts six front-end component classes into the runtime's type table; a front-end
 * component left off the list is not registered here.
 */
#include "frontend/Register.h"

#include "frontend/DailyReward.h"
#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MainMenuSetting.h"
#include "frontend/ScriptHolder.h"
#include "frontend/SoundManager.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerFrontend(Runtime& runtime) {
  registerComponents<MainMenuManager, MainMenuSetting, SoundManager, DailyReward, ScriptHolder, LevelSelectionHandler>(
      runtime.types());
}

}  // namespace tf
