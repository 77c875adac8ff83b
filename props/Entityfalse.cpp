/*
 * Deactivates OtherObject when a Player collider enters; nothing here activates it again, and an
 * empty reference is ignored.
 */
#include "props/Entityfalse.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace tf {

void Entityfalse::describe(ClassBuilder<Entityfalse>& c) { c.TF_FIELD(OtherObject); }

void Entityfalse::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (Object* o = OtherObject.get()) o->setActive(false);
}

}  // namespace tf
