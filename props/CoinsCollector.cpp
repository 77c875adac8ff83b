/*
 * On the first touch by a Player collider, reports the coin to RaceControl and ScoreSheet, sets
 * off its animation and starts the delayed removal.
 */
#include "props/CoinsCollector.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "race/RaceControl.h"
#include "race/ScoreSheet.h"

namespace tf {

void CoinsCollector::describe(ClassBuilder<CoinsCollector>& c) {
  c.TF_STATE(NewAnim);
}

void CoinsCollector::start() { NewAnim = object().getComponentInChildren<Animator>(true); }

void CoinsCollector::onTriggerEnter(Collider& other) {
  if (picked_ || !other.object().compareTag("Player")) return;
  // Set before the payout, so later touches during the 3 second wait do nothing.
  picked_ = true;
  if (RaceControl* race = RaceControl::in(scene())) race->coinPickedUp();
  if (Animator* anim = NewAnim.get()) anim->setBool("collected", true);
  if (ScoreSheet* sheet = ScoreSheet::in(scene())) sheet->countCoin();
  // The coin is a parameter because the coroutine frame keeps parameters, while a capture would
  // die with this temporary lambda.
  startRoutine([](ObjectRef coin) -> Routine {
    co_await wait(3);
    if (Object* o = coin.get()) o->scene().destroy(*o);
  }(&object()));
}

}  // namespace tf
