/*
 * Keeps the input focus and explains refused presses for the widgets built on it. The focus is one
 * reference per scene, so selecting a widget replaces the one before it.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace tf::ui {

void Selectable::describe(ClassBuilder<Selectable>& c) { c.TF_FIELD(interactable); }

namespace {

struct UiSelection : SceneExtension {
  explicit UiSelection(Scene&) {}
  Ref<Selectable> selected;
};

}  // namespace

void Selectable::select() { scene().extension<UiSelection>().selected = this; }

bool Selectable::isSelected() const {
  const UiSelection* s = scene().findExtension<UiSelection>();
  return s && s->selected.get() == this;
}

std::string Selectable::refusal() const {
  const Object& o = object();
  if (!o.activeInHierarchy()) {
    const Object* hidden = &o;
    // The walk goes on to the root, so the outermost inactive object is named: with both /Menu and
    // /Menu/Play switched off, the message blames /Menu, since showing Play alone would not help.
    for (const Transform* t = &o.transform(); t; t = t->parent())
      if (!t->object().activeSelf()) hidden = &t->object();
    return hidden == &o ? o.path() + " is hidden" : o.path() + " is inside the hidden panel " + hidden->path();
  }
  if (!enabled()) return "the " + className() + " of " + o.path() + " is disabled";
  if (!interactable) return "the " + className() + " of " + o.path() + " is not interactable";
  return {};
}

std::string Selectable::label() const { return className() + " " + object().path(); }

}  // namespace tf::ui
