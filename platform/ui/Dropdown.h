#pragma once
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

namespace tf::ui {

// A choice among text options. A press opens the list under the box; choosing an
// entry sets `value` (the entry's index) and calls onValueChanged with it.
class Dropdown : public Selectable {
 public:
  TF_COMPONENT(Dropdown);
  std::vector<std::string> options;
  float fontSize = 40;
  UiEvent<int> onValueChanged;

  int value() const { return value_; }
  void setValue(int index);  // clamped to the options; nothing happens without options
  void setValueWithoutNotify(int index);
  std::string caption() const;  // the chosen option's text

  // The open list hangs below the box, one entry the box's height each.
  static UiRect entryRect(const UiRect& box, int index);
  UiRect listRect(const UiRect& box) const;
  int entryAt(const UiRect& box, Vec2 canvasPoint) const;  // -1 outside the list

  bool expanded() const { return expanded_; }
  void setExpanded(bool open) { expanded_ = open && acceptsInput() && !options.empty(); }

 protected:
  void awake() override;
  void onDisable() override { expanded_ = false; }

 private:
  int clampIndex(int index) const;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace tf::ui
