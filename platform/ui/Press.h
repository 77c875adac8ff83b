#pragma once
#include <string>

namespace tf {

class Object;

// Presses a UI element as a finger would (the script player's "press"): a Button
// runs its click handlers, a Toggle flips, a Dropdown opens, an InputField takes
// focus. False, with the reason in `error`, when the element is hidden (itself or a
// panel above it), disabled, not interactable or has nothing to press.
bool pressUiElement(Object& element, std::string& error);

}  // namespace tf
