#include "props/CoinsCollector.h"

#include "levelplay/GameManager.h"
#include "levelplay/ScoreStats.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace tf {

void CoinsCollector::describe(ClassBuilder<CoinsCollector>& c) { c.field("NewAnim", &CoinsCollector::NewAnim); }

void CoinsCollector::start() { NewAnim = object().getComponentInChildren<Animator>(true); }

void CoinsCollector::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (GameManager* gm = GameManager::instance.get()) {
    if (AudioSource* source = gm->ExtraAudioSource.get()) {
      source->clip = gm->CoinsSounds;
      source->Play();
    }
  }
  if (Animator* anim = NewAnim.get()) anim->setBool("collected", true);
  if (ScoreStats* score = ScoreStats::instance.get()) score->CoinsCount += 10;
  startRoutine([](ObjectRef coin) -> Routine {
    co_await wait(3);
    if (Object* o = coin.get()) o->scene().destroy(*o);
  }(&object()));
}

}  // namespace tf
