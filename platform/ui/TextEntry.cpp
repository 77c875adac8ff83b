#include "platform/ui/TextEntry.h"

#include <SDL.h>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace tf::ui {

namespace {

void setPlatformTextInput(bool on, InputField* field) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // headless: nothing to show
  if (!on) {
    SDL_StopTextInput();
    return;
  }
  // Tells the phone where the field is, so its keyboard does not cover it.
  const RectTransform* rt = field ? field->object().getComponent<RectTransform>() : nullptr;
  const Canvas* canvas = field ? rootCanvasOf(field->object()) : nullptr;
  if (rt && canvas) {
    UiRect r = rt->rect();
    Vec2 tl = toScreen(*canvas, Vec2(r.min.x, r.max.y)), br = toScreen(*canvas, Vec2(r.max.x, r.min.y));
    SDL_Rect area{static_cast<int>(tl.x), static_cast<int>(tl.y), static_cast<int>(br.x - tl.x), static_cast<int>(br.y - tl.y)};
    SDL_SetTextInputRect(&area);
  }
  SDL_StartTextInput();
}

}  // namespace

void TextEntry::begin(InputField& field) {
  InputField* old = focused_.get();
  if (old == &field) return;
  focused_ = &field;
  if (old) old->endEdit();  // one field edits at a time
  setPlatformTextInput(true, &field);
}

void TextEntry::end(InputField& field) {
  if (focused_.get() != &field) return;
  focused_ = {};
  setPlatformTextInput(false, nullptr);
}

}  // namespace tf::ui
