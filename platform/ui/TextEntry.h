#pragma once
#include "platform/core/Ref.h"

namespace tf::ui {

class InputField;

// Which input field, if any, receives typed text; starts and stops the platform's
// text input (the on-screen keyboard on a phone) as fields gain and lose focus.
class TextEntry {
 public:
  void begin(InputField& field);
  void end(InputField& field);
  InputField* focused() const { return focused_.get(); }

 private:
  Ref<InputField> focused_;
};

}  // namespace tf::ui
