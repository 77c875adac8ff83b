#include "levelplay/LevelBackButton.h"

#include "levelplay/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace tf {

void LevelBackButton::describe(ClassBuilder<LevelBackButton>&) {}

void LevelBackButton::update() {
  const Input* input = runtime().service<Input>();
  if (!input || !input->pressedThisFrame(Key::Escape)) return;
  GameManager* gm = GameManager::instance.get();
  // Once the run has failed or been completed its panel is up and a pause means nothing.
  if (!gm || gm->runOver()) return;
  if (gm->PausePannel && gm->PausePannel->activeSelf())
    gm->GameResume();
  else
    gm->GamePause();
}

}  // namespace tf
