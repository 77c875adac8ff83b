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
  // Once the run has failed or been completed its panel is up and a pause means nothing;
  // once a loading panel shows, the level is on its way out (Home or Next) and neither
  // a pause, which would stretch the wait tenfold, nor a resume may interrupt it.
  if (!gm || gm->runOver()) return;
  if (gm->LoadingPannel && gm->LoadingPannel->activeSelf()) return;
  if (gm->PausePannel && gm->PausePannel->activeSelf())
    gm->GameResume();
  else
    gm->GamePause();
}

}  // namespace tf
