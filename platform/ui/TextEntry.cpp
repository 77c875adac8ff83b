#include "platform/ui/TextEntry.h"

#include <SDL.h>

#include "platform/ui/InputField.h"

namespace tf::ui {

namespace {

void setPlatformTextInput(bool on) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // headless: nothing to show
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace

void TextEntry::begin(InputField& field) {
  InputField* old = focused_.get();
  if (old == &field) return;
  focused_ = &field;
  if (old) old->endEdit();  // one field edits at a time
  setPlatformTextInput(true);
}

void TextEntry::end(InputField& field) {
  if (focused_.get() != &field) return;
  focused_ = {};
  setPlatformTextInput(false);
}

}  // namespace tf::ui
