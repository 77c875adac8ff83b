/*
 * Keeps the chosen index within the option list and works out where the open list's entries lie
 * under the box. Changes made through the methods are clamped first; setValue also closes the list
 * and reports a real change, while the silent setter just stores. Hit testing and the list's
 * outline both build on entryRect, so they agree.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Describe.h"

namespace tf::ui {

void Dropdown::describe(ClassBuilder<Dropdown>& c) {
  c.inherit<Selectable>()
      .TF_FIELD(options)
      .TF_FIELD(value_)
      .TF_FIELD(fontSize)
      .TF_FIELD(onValueChanged)
      .op("SetValue", &Self::setValue);
}

int Dropdown::clampIndex(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::awake() { value_ = clampIndex(value_); }

void Dropdown::setValue(int index) {
  int next = clampIndex(index);
  expanded_ = false;
  // Choosing the current entry again still closes the list, but raises no event.
  if (options.empty() || next == value_) return;
  value_ = next;
  onValueChanged.invoke(runtime(), label(), value_);
}

void Dropdown::setValueWithoutNotify(int index) { value_ = clampIndex(index); }

std::string Dropdown::caption() const {
  if (options.empty()) return {};
  return options[clampIndex(value_)];
}

UiRect Dropdown::entryRect(const UiRect& box, int index) {
  float h = box.size().y;
  // Canvas y grows upward: for a box 40 high with min.y 100, entry 0 spans 60 to 100 and entry 1
  // spans 20 to 60.
  return UiRect::fromMinSize(Vec2(box.min.x, box.min.y - h * static_cast<float>(index + 1)), Vec2(box.size().x, h));
}

UiRect Dropdown::listRect(const UiRect& box) const {
  int n = static_cast<int>(options.size());
  if (n == 0) return {box.min, box.min};
  return {entryRect(box, n - 1).min, Vec2(box.max.x, box.min.y)};
}

int Dropdown::entryAt(const UiRect& box, Vec2 p) const {
  for (int i = 0; i < static_cast<int>(options.size()); ++i)
    if (entryRect(box, i).contains(p)) return i;
  return -1;
}

}  // namespace tf::ui
