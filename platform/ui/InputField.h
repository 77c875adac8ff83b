#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tf::ui {

// A one-line text entry. A press focuses it and brings up the on-screen keyboard;
// typing edits `text`; Return, a press elsewhere or EndEdit ends the edit and calls
// onEndEdit with the text.
class InputField : public Selectable {
 public:
  TF_COMPONENT(InputField);
  std::string text;
  std::string placeholder;
  int characterLimit = 0;  // characters (not bytes); 0 = no limit
  float fontSize = 40;
  Color textColor{0.1f, 0.1f, 0.12f, 1};
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  bool focused() const { return focused_; }
  // Focus comes from a press; false when the field does not take input.
  bool focus();
  void endEdit();
  // Typed text (UTF-8) at the end; cut at the character limit. Ignored unless focused.
  void type(const std::string& utf8);
  void backspace();  // removes the last character, whole
  void setText(std::string value);  // the script player's way in: no focus needed

 protected:
  void onDisable() override;

 private:
  bool focused_ = false;
};

// Number of UTF-8 characters; a broken sequence counts each stray byte.
size_t utf8Length(const std::string& s);
// The first `count` characters of s, never splitting a character.
std::string utf8Prefix(const std::string& s, size_t count);

}  // namespace tf::ui
