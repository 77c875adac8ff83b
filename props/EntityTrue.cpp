/*
 * On a Player entry, activates the referenced object, plays the sound found on its own object and,
 * with Repeat set, starts a loop that hides and shows the object in turn.
 */
#include "props/EntityTrue.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace tf {

namespace {
constexpr float kShown = 3, kHidden = 2;  // seconds of one blink
}

void EntityTrue::describe(ClassBuilder<EntityTrue>& c) {
  c.TF_FIELD(deafultObject).TF_STATE(audioSource).TF_FIELD(Repeat);
}

void EntityTrue::start() { audioSource = object().getComponent<AudioSource>(); }

void EntityTrue::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (Object* o = deafultObject.get()) o->setActive(true);
  if (AudioSource* sound = audioSource.get()) sound->Play();
  // Every entry adds a loop; those already running keep their own rhythm.
  if (Repeat) startRoutine(blink());
}

Routine EntityTrue::blink() {
  // The wait comes before the first hide: after an entry at 0 s the object hides at 3, shows at 5
  // and hides at 8. The reference is read anew after each wait, as the object may be gone.
  for (;;) {
    co_await wait(kShown);
    if (Object* o = deafultObject.get()) o->setActive(false);
    co_await wait(kHidden);
    if (Object* o = deafultObject.get()) o->setActive(true);
  }
}

}  // namespace tf
