/*
 * Swaps the shared material of DefaultObjet as Player colliders enter and leave the trigger. Both
 * handlers go through wear, and no count of the colliders inside is kept.
 */
#include "props/TranparentObject.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace tf {

void TranparentObject::describe(ClassBuilder<TranparentObject>& c) {
  c.TF_FIELD(DefaultObjet).TF_FIELD(Default).TF_FIELD(Transparent);
}

void TranparentObject::wear(const Asset<Material>& material) {
  // An empty reference or an object without a MeshRenderer is skipped quietly.
  Object* o = DefaultObjet.get();
  if (MeshRenderer* renderer = o ? o->getComponent<MeshRenderer>() : nullptr) renderer->setSharedMaterial(material);
}

void TranparentObject::onTriggerEnter(Collider& other) {
  if (other.object().compareTag("Player")) wear(Transparent);
}

void TranparentObject::onTriggerExit(Collider& other) {
  if (other.object().compareTag("Player")) wear(Default);
}

}  // namespace tf
