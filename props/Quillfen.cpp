/*
 * Copies the X position of Obj2 onto its own object in each update, keeping Y and Z; without Obj2
 * it stays put.
 */
#include "props/Quillfen.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"

namespace tf {

void Quillfen::describe(ClassBuilder<Quillfen>& c) { c.TF_FIELD(Obj2); }

void Quillfen::update() {
  Object* other = Obj2.get();
  if (!other) return;
  Vec3 p = transform().position();
  p.x = other->transform().position().x;
  transform().setPosition(p);
}

}  // namespace tf
