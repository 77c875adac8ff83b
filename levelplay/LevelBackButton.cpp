#include "levelplay/LevelBackButton.h"

#include "levelplay/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace tf {

void LevelBackButton::update() {
  const Input* input = runtime().service<Input>();
  if (!input || !input->pressedThisFrame(Key::Escape)) return;
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  if (gm->PausePannel && gm->PausePannel->activeSelf())
    gm->GameResume();
  else
    gm->GamePause();
}

}  // namespace tf
