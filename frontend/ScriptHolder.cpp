/*
 * Puts one character of a list on show and drives its animator by number. The shown character's
 * animator is cached in Anim, so takeAnimator has to run after a change of PlayerCount; Next and
 * Previous send their count to that cached animator and skip the send when there is none.
 */
#include "frontend/ScriptHolder.h"

#include <string>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"

namespace tf {

namespace {

// The highest animation number of each character; the count starts again after it.
constexpr int kLastAnimation[] = {19, 12};
constexpr int kCharacters = 2;

}  // namespace

void ScriptHolder::describe(ClassBuilder<ScriptHolder>& c) {
  c.TF_STATE(Anim)
      .TF_FIELD(Players)
      .TF_STATE(PlayerCount)
      .TF_STATE(AnimationCount)
      .TF_OP(NextCharacter)
      .TF_OP(Next)
      .TF_OP(Previous);
}

void ScriptHolder::takeAnimator() {
  Object* shown = PlayerCount >= 0 && PlayerCount < static_cast<int>(Players.size())
                      ? Players[static_cast<size_t>(PlayerCount)].get()
                      : nullptr;
  Anim = shown ? shown->getComponent<Animator>() : nullptr;
}

void ScriptHolder::start() { takeAnimator(); }

void ScriptHolder::NextCharacter() {
  for (const ObjectRef& p : Players)
    if (Object* o = p.get()) o->setActive(false);
  // The count wraps at two even when the list is shorter: with one entry, the step to 1 shows
  // nobody and leaves Anim empty.
  PlayerCount = PlayerCount + 1 >= kCharacters ? 0 : PlayerCount + 1;
  if (PlayerCount < static_cast<int>(Players.size()))
    if (Object* o = Players[static_cast<size_t>(PlayerCount)].get()) o->setActive(true);
  takeAnimator();
  AnimationCount = 0;
}

void ScriptHolder::Next() {
  ++AnimationCount;
  if (Animator* a = Anim.get()) a->setInteger("Current", AnimationCount);
  // The wrap follows the send: for character 0 the step from 18 sends 19, then the count returns
  // to 0, so the next step sends 1.
  if (PlayerCount >= 0 && PlayerCount < kCharacters && AnimationCount >= kLastAnimation[PlayerCount]) AnimationCount = 0;
  log(" " + std::to_string(AnimationCount));
}

void ScriptHolder::Previous() {
  --AnimationCount;
  if (Animator* a = Anim.get()) a->setInteger("Current", AnimationCount);
  if (PlayerCount >= 0 && PlayerCount < kCharacters && AnimationCount < 0) AnimationCount = 0;
}

}  // namespace tf
