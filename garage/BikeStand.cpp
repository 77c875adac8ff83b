#include "garage/BikeStand.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace tf::garage {

namespace {

// What a bike on a stand keeps: what draws it.
bool draws(const Component& c) {
  const std::string& type = c.className();
  return type == "MeshFilter" || type == "MeshRenderer" || type == "TextMesh";
}

void keepOnlyDrawing(Object& o) {
  for (const auto& c : o.components())
    if (!draws(*c)) c->setEnabled(false);
  for (Transform* child : o.transform().children()) keepOnlyDrawing(child->object());
}

}  // namespace

void BikeStand::describe(ClassBuilder<BikeStand>& c) { c.TF_FIELD(model).TF_FIELD(hiddenParts).TF_STATE(shown_); }

void BikeStand::awake() {
  if (!model) return;
  // Built inside a hidden holder, nothing of the bike wakes until it has been stripped.
  Object& holder = scene().createObject("Model", &transform());
  holder.setActive(false);
  Object* bike = instantiate(scene(), *model, nullptr, nullptr, &holder.transform());
  if (!bike) return;
  keepOnlyDrawing(*bike);
  for (const std::string& part : hiddenParts)
    if (Transform* t = bike->transform().find(part)) t->object().setActive(false);
  shown_ = bike;
  holder.setActive(true);
}

}  // namespace tf::garage
