/*
 * Carries out a scripted press by finding the first pressable widget on an element and calling its
 * own action. The order Button, Toggle, Dropdown, InputField decides when an element has several,
 * and a refusal by the first one found ends the press without trying the rest.
 */
#include "platform/ui/Press.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace tf {

bool pressUiElement(Object& element, std::string& error) {
  // True means the press may go on: the refusal text is empty, which also clears any old message
  // in `error`.
  auto refuse = [&](const ui::Selectable& s) {
    error = s.refusal();
    return error.empty();
  };
  if (auto* b = element.getComponent<ui::Button>()) {
    if (!refuse(*b)) return false;
    b->click();
    return true;
  }
  if (auto* t = element.getComponent<ui::Toggle>()) {
    if (!refuse(*t)) return false;
    t->flip();
    return true;
  }
  if (auto* d = element.getComponent<ui::Dropdown>()) {
    if (!refuse(*d)) return false;
    if (d->options.empty()) {
      error = "the Dropdown of " + element.path() + " has no options";
      return false;
    }
    d->setExpanded(!d->expanded());
    return true;
  }
  if (auto* f = element.getComponent<ui::InputField>()) {
    if (!refuse(*f)) return false;
    f->focus();
    return true;
  }
  error = element.path() + " has no Button, Toggle, Dropdown or InputField to press";
  return false;
}

}  // namespace tf
