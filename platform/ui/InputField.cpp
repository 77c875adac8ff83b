/*
 * Edits a UTF-8 string at its end and tells listeners when it changes. focus, endEdit and
 * onDisable keep the focus flag in step with the TextEntry service, when there is one. Typing and
 * backspace need focus; setText does not. Limits and deletions work on whole code points, not
 * bytes.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"
#include "platform/ui/TextEntry.h"

namespace tf::ui {

void InputField::describe(ClassBuilder<InputField>& c) {
  c.inherit<Selectable>()
      .TF_FIELD(text)
      .TF_FIELD(placeholder)
      .TF_FIELD(characterLimit)
      .TF_FIELD(fontSize)
      .TF_FIELD(textColor)
      .TF_FIELD(onValueChanged)
      .TF_FIELD(onEndEdit)
      .op("SetText", &Self::setText)
      .op("EndEdit", &Self::endEdit);
}

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

size_t utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

std::string utf8Prefix(const std::string& s, size_t count) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!isContinuation(static_cast<unsigned char>(s[i]))) {
      // Cuts only where a new character starts: for bytes 61 C3 A9 62 and count 2, it stops at
      // index 3 and keeps the two-byte character whole.
      if (chars == count) return s.substr(0, i);
      ++chars;
    }
  }
  return s;
}

bool InputField::focus() {
  if (!acceptsInput()) return false;
  if (focused_) return true;
  focused_ = true;
  if (TextEntry* entry = runtime().service<TextEntry>()) entry->begin(*this);
  return true;
}

void InputField::endEdit() {
  bool was = focused_;
  focused_ = false;
  if (was)
    if (TextEntry* entry = runtime().service<TextEntry>()) entry->end(*this);
  // Fires even when the field had no focus; onDisable, in contrast, drops focus without this
  // event.
  onEndEdit.invoke(runtime(), label(), text);
}

void InputField::onDisable() {
  if (!focused_) return;
  focused_ = false;
  if (TextEntry* entry = runtime().service<TextEntry>()) entry->end(*this);
}

void InputField::type(const std::string& utf8) {
  if (!focused_ || utf8.empty()) return;
  std::string next = text + utf8;
  if (characterLimit > 0) next = utf8Prefix(next, static_cast<size_t>(characterLimit));
  // At the limit the added text is cut off again, so nothing changed and no event is due.
  if (next == text) return;
  text = std::move(next);
  onValueChanged.invoke(runtime(), label(), text);
}

void InputField::backspace() {
  if (!focused_ || text.empty()) return;
  // Steps back over continuation bytes to the character's first byte, then erases from there.
  size_t i = text.size() - 1;
  while (i > 0 && isContinuation(static_cast<unsigned char>(text[i]))) --i;
  text.erase(i);
  onValueChanged.invoke(runtime(), label(), text);
}

void InputField::setText(std::string value) {
  if (characterLimit > 0) value = utf8Prefix(value, static_cast<size_t>(characterLimit));
  if (value == text) return;
  text = std::move(value);
  onValueChanged.invoke(runtime(), label(), text);
}

}  // namespace tf::ui
