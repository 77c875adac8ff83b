/*
 * Paints the collected elements into an ImGui draw list, in the order they are given. For each one
 * paintUi converts its canvas rectangle to pixels with boxOf, sets its clip and calls a painter
 * for the enabled widget components it finds. Sizes in canvas units are multiplied by the box's
 * scale, and colours go through rgba, which can darken a pressed widget and fade a disabled one.
 * Open drop-down lists come in a second pass. The painters read widget state and change none of
 * it.
 */
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchControl.h"

namespace tf::ui {

namespace {

// An element's box in screen pixels.
struct Box {
  ImVec2 min, max;
  float scale;  // pixels per canvas unit
  float w() const { return max.x - min.x; }
  float h() const { return max.y - min.y; }
};

// Swaps the vertical edges, since canvas y grows upward and pixel y downward. On a screen 540 px
// high at scale 0.5, canvas y 100 to 200 becomes min.y 440 and max.y 490.
Box boxOf(const Canvas& canvas, const UiRect& r) {
  Vec2 tl = toScreen(canvas, Vec2(r.min.x, r.max.y));
  Vec2 br = toScreen(canvas, Vec2(r.max.x, r.min.y));
  return {ImVec2(tl.x, tl.y), ImVec2(br.x, br.y), canvas.scaleFactor()};
}

// Shade scales the colour channels and alpha multiplies the colour's own opacity. ImGui clamps
// each channel, so factors above 1 saturate instead of wrapping.
ImU32 rgba(const Color& c, float shade = 1, float alpha = 1) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r * shade, c.g * shade, c.b * shade, c.a * alpha));
}

const ImU32 kShadow = IM_COL32(0, 0, 0, 60);
const Color kField{0.97f, 0.97f, 0.98f, 1};
const Color kFieldText{0.1f, 0.1f, 0.12f, 1};
const Color kAccent{0.98f, 0.62f, 0.1f, 1};

void roundedPanel(ImDrawList* l, const Box& b, ImU32 col, float radiusPx, bool shadow) {
  float r = std::min(radiusPx, std::min(b.w(), b.h()) * 0.5f);
  if (shadow) l->AddRectFilled(ImVec2(b.min.x, b.min.y + 4 * b.scale), ImVec2(b.max.x, b.max.y + 6 * b.scale), kShadow, r);
  l->AddRectFilled(b.min, b.max, col, r);
}

// Calls fn(begin, end) for each line of `text` wrapped at `width` pixels.
template <class Fn>
void forEachLine(ImFont* font, const std::string& text, float sizePx, float width, Fn&& fn) {
  const char* s = text.c_str();
  const char* end = s + text.size();
  while (s < end) {
    const char* lineEnd = font->CalcWordWrapPositionA(sizePx / font->FontSize, s, end, width);
    if (lineEnd == s) lineEnd = s + 1;  // a single glyph wider than the box still shows
    // The wrap position can lie beyond a newline, so the line is cut at the first one.
    if (const void* nl = memchr(s, '\n', static_cast<size_t>(lineEnd - s))) lineEnd = static_cast<const char*>(nl);
    fn(s, lineEnd);
    // Spaces at a wrap are swallowed so the next line starts with a word. Just one newline is
    // taken, so two in a row give an empty line in between.
    s = lineEnd;
    while (s < end && *s == ' ') ++s;
    if (s < end && *s == '\n') ++s;
  }
}

// `text` wrapped at the box's width, each line aligned in the box.
void drawText(const PaintContext& ctx, const Box& b, const std::string& text, float sizePx, ImU32 col, TextAnchor align) {
  if (text.empty() || sizePx <= 0) return;
  ImFont* font = ctx.font;
  float wrap = std::max(b.w(), 1.f);
  int count = 0;
  // A first pass counts the lines, because the block's height must be known before the first line
  // can be placed.
  forEachLine(font, text, sizePx, wrap, [&](const char*, const char*) { ++count; });
  float lineH = sizePx * 1.15f;
  float total = lineH * static_cast<float>(count);
  // The anchor's number encodes a 3 by 3 grid, row by row: 5 gives column 2 and row 1,
  // right-aligned and vertically centred.
  int a = static_cast<int>(align);
  int col3 = a % 3, row3 = a / 3;
  // Three lines at 20 px take 23 px each, 69 in all; in a box 100 px high, the middle row starts
  // them 15.5 px below the top.
  float y = row3 == 0 ? b.min.y : row3 == 1 ? (b.min.y + b.max.y - total) * 0.5f : b.max.y - total;
  ImVec4 clip(b.min.x - sizePx, b.min.y - sizePx, b.max.x + sizePx, b.max.y + sizePx);
  forEachLine(font, text, sizePx, wrap, [&](const char* ls, const char* le) {
    float w = font->CalcTextSizeA(sizePx, FLT_MAX, 0, ls, le).x;
    float x = col3 == 0 ? b.min.x : col3 == 1 ? (b.min.x + b.max.x - w) * 0.5f : b.max.x - w;
    ctx.list->AddText(font, sizePx, ImVec2(std::floor(x), std::floor(y + (lineH - sizePx) * 0.5f)), col, ls, le, 0, &clip);
    y += lineH;
  });
}

void drawSprite(const PaintContext& ctx, const Box& b, const std::shared_ptr<Sprite>& sprite, ImU32 col, const Image& img) {
  ImTextureID tex = ctx.texture(sprite);
  if (!tex) return;
  ImVec2 mn = b.min, mx = b.max;
  // Shrinks the direction with room to spare and centres the picture: a square sprite in a 200 by
  // 100 box is drawn 100 wide, starting 50 px in.
  if (img.preserveAspect && sprite->width > 0 && sprite->height > 0) {
    float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    float w = b.w(), h = b.h();
    if (w / std::max(h, 1e-3f) > aspect) {
      float nw = h * aspect;
      mn.x += (w - nw) * 0.5f;
      mx.x = mn.x + nw;
    } else {
      float nh = w / aspect;
      mn.y += (h - nh) * 0.5f;
      mx.y = mn.y + nh;
    }
  }
  if (img.type == ImageType::Filled) {
    float f = std::clamp(img.fillAmount, 0.f, 1.f);
    // Cutting the quad and the texture by the same share reveals the picture from the left without
    // squeezing it. At 0.25, a 200 px box shows the left quarter in 50 px.
    ctx.list->AddImage(tex, mn, ImVec2(mn.x + (mx.x - mn.x) * f, mx.y), ImVec2(0, 0), ImVec2(f, 1), col);
    return;
  }
  if (img.type == ImageType::Sliced && sprite->sliced()) {
    // Border pixels map one to one onto canvas units, so corners keep their size.
    float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
    Vec4 bd = sprite->border;  // left, bottom, right, top
    float xs[4] = {mn.x, mn.x + bd.x * b.scale, mx.x - bd.z * b.scale, mx.x};
    // Screen and texture rows run from the top, so the top border comes first. A 16 px border of a
    // 64 px sprite at scale 2 covers 32 px on screen and the texture range 0 to 0.25.
    float ys[4] = {mn.y, mn.y + bd.w * b.scale, mx.y - bd.y * b.scale, mx.y};
    float us[4] = {0, bd.x / sw, 1 - bd.z / sw, 1};
    float vs[4] = {0, bd.w / sh, 1 - bd.y / sh, 1};
    // Cells with no area are left out: those of a zero border, or the middle when the borders fill
    // the box.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
          ctx.list->AddImage(tex, ImVec2(xs[i], ys[j]), ImVec2(xs[i + 1], ys[j + 1]), ImVec2(us[i], vs[j]),
                             ImVec2(us[i + 1], vs[j + 1]), col);
    return;
  }
  ctx.list->AddImage(tex, mn, mx, ImVec2(0, 0), ImVec2(1, 1), col);
}

void paintImage(const PaintContext& ctx, const Box& b, const Image& img) {
  Object& o = img.object();
  std::shared_ptr<Sprite> sprite = img.sprite.shared();
  // Not interactable outranks pressed. In either state the matching sprite replaces the picture
  // when there is one; otherwise the colour is changed instead.
  float shade = 1, alpha = 1;
  const Button* button = o.getComponent<Button>();
  if (button && button->enabled()) {
    if (!button->interactable) {
      if (button->disabledSprite) sprite = button->disabledSprite.shared();
      else alpha = 0.5f;
    } else if (button->pressed()) {
      if (button->pressedSprite) sprite = button->pressedSprite.shared();
      else shade = 0.8f;
    }
  }
  // Runs last, so a held control overrides the button's shade and alpha. An alpha of 0.4 rises to
  // 0.5, while an opaque image stays opaque.
  if (const TouchControl* tc = o.getComponent<TouchControl>(); tc && tc->held()) shade = 0.75f, alpha = 1.25f;
  ImU32 col = rgba(img.color, shade, alpha);
  if (sprite) {
    drawSprite(ctx, b, sprite, col, img);
    return;
  }
  Box fill = b;
  if (img.type == ImageType::Filled) fill.max.x = b.min.x + b.w() * std::clamp(img.fillAmount, 0.f, 1.f);
  if (fill.w() <= 0) return;
  // Pressable panels stand off the screen a little: a soft shadow under them.
  roundedPanel(ctx.list, fill, col, img.cornerRadius * b.scale, button != nullptr && img.color.a >= 0.99f);
}

void paintSlider(const PaintContext& ctx, const Box& b, const Slider& s) {
  float alpha = s.interactable ? 1 : 0.5f;
  float cy = (b.min.y + b.max.y) * 0.5f;
  float track = std::max(b.h() * 0.3f, 4.f);
  float knob = b.h() * 0.45f;
  // The track is inset by the knob's radius so the knob stays inside the box at both ends. In a
  // 400 by 40 box the radius is 18 and the knob's centre runs from 18 to 382.
  float x0 = b.min.x + knob, x1 = b.max.x - knob;
  float x = x0 + (x1 - x0) * s.normalizedValue();
  ctx.list->AddRectFilled(ImVec2(x0, cy - track / 2), ImVec2(x1, cy + track / 2), rgba(s.trackColor, 1, alpha), track / 2);
  ctx.list->AddRectFilled(ImVec2(x0, cy - track / 2), ImVec2(x, cy + track / 2), rgba(s.fillColor, 1, alpha), track / 2);
  ctx.list->AddCircleFilled(ImVec2(x, cy + 3 * b.scale), knob, kShadow, 32);
  ctx.list->AddCircleFilled(ImVec2(x, cy), knob, rgba(kField, s.pressed() ? 0.85f : 1, alpha), 32);
  ctx.list->AddCircle(ImVec2(x, cy), knob, rgba(s.fillColor, 1, alpha), 32, 3 * b.scale);
}

void paintToggle(const PaintContext& ctx, const Box& b, const Toggle& t) {
  float alpha = t.interactable ? 1 : 0.5f;
  float side = b.h();
  Box box{b.min, ImVec2(b.min.x + side, b.max.y), b.scale};
  roundedPanel(ctx.list, box, rgba(t.isOn() ? t.onColor : t.offColor, t.pressed() ? 0.85f : 1, alpha), side * 0.25f, true);
  if (t.isOn()) {
    ImVec2 pts[3] = {ImVec2(box.min.x + side * 0.24f, box.min.y + side * 0.52f),
                     ImVec2(box.min.x + side * 0.43f, box.min.y + side * 0.72f),
                     ImVec2(box.min.x + side * 0.78f, box.min.y + side * 0.3f)};
    ctx.list->AddPolyline(pts, 3, IM_COL32(255, 255, 255, static_cast<int>(255 * alpha)), 0, side * 0.12f);
  }
}

void paintDropdownBox(const PaintContext& ctx, const Box& b, const Dropdown& d) {
  float alpha = d.interactable ? 1 : 0.5f;
  roundedPanel(ctx.list, b, rgba(kField, d.pressed() ? 0.9f : 1, alpha), 16 * b.scale, true);
  float pad = b.h() * 0.3f;
  // The text stops one box height short of the right edge, leaving a square for the arrow. In a
  // 300 by 60 box the text runs from 18 to 240 and the arrow is centred at 270.
  Box text{ImVec2(b.min.x + pad, b.min.y), ImVec2(b.max.x - b.h(), b.max.y), b.scale};
  drawText(ctx, text, d.caption(), d.fontSize * b.scale, rgba(kFieldText, 1, alpha), TextAnchor::MiddleLeft);
  float cx = b.max.x - b.h() * 0.5f, cy = (b.min.y + b.max.y) * 0.5f, s = b.h() * 0.15f;
  ctx.list->AddTriangleFilled(ImVec2(cx - s, cy - s * 0.5f), ImVec2(cx + s, cy - s * 0.5f), ImVec2(cx, cy + s * 0.7f),
                              rgba(kAccent, 1, alpha));
}

// Called after the element clips are popped, so a list may extend past the scroll view that holds
// its box.
void paintDropdownList(const PaintContext& ctx, const UiElement& e, const Dropdown& d) {
  Box all = boxOf(*e.canvas, d.listRect(e.rect));
  roundedPanel(ctx.list, all, rgba(kField), 16 * all.scale, true);
  for (int i = 0; i < static_cast<int>(d.options.size()); ++i) {
    Box b = boxOf(*e.canvas, Dropdown::entryRect(e.rect, i));
    if (i == d.value()) ctx.list->AddRectFilled(b.min, b.max, rgba(kAccent, 1, 0.35f), 12 * b.scale);
    Box text{ImVec2(b.min.x + b.h() * 0.3f, b.min.y), b.max, b.scale};
    drawText(ctx, text, d.options[static_cast<size_t>(i)], d.fontSize * b.scale, rgba(kFieldText), TextAnchor::MiddleLeft);
  }
}

void paintInputField(const PaintContext& ctx, const Box& b, const InputField& f) {
  float alpha = f.interactable ? 1 : 0.5f;
  roundedPanel(ctx.list, b, rgba(kField, 1, alpha), 16 * b.scale, false);
  ctx.list->AddRect(b.min, b.max, f.focused() ? rgba(kAccent) : IM_COL32(0, 0, 0, 50), 16 * b.scale, 0,
                    (f.focused() ? 4 : 2) * b.scale);
  float pad = b.h() * 0.3f;
  Box text{ImVec2(b.min.x + pad, b.min.y), ImVec2(b.max.x - pad, b.max.y), b.scale};
  float size = f.fontSize * b.scale;
  bool empty = f.text.empty();
  const std::string& shown = empty ? f.placeholder : f.text;
  Color placeholder = f.textColor;
  placeholder.a *= 0.45f;
  // The clip inside drawText lets text spill one font size beyond its area, so the field's edge
  // needs a tighter one.
  ctx.list->PushClipRect(b.min, b.max, true);
  drawText(ctx, text, shown, size, rgba(empty ? placeholder : f.textColor, 1, alpha), TextAnchor::MiddleLeft);
  if (f.focused() && std::fmod(ctx.time, 1.0) < 0.5) {
    float w = empty ? 0 : ctx.font->CalcTextSizeA(size, FLT_MAX, 0, f.text.c_str()).x;
    // The caret follows the end of the text but stops at the right padding.
    float x = std::min(text.min.x + w + 2 * b.scale, text.max.x);
    float cy = (b.min.y + b.max.y) * 0.5f;
    ctx.list->AddLine(ImVec2(x, cy - size * 0.55f), ImVec2(x, cy + size * 0.55f), rgba(f.textColor), 3 * b.scale);
  }
  ctx.list->PopClipRect();
}

}  // namespace

void paintUi(const std::vector<UiElement>& elements, const PaintContext& ctx) {
  for (const UiElement& e : elements) {
    Object& o = *e.object;
    Box b = boxOf(*e.canvas, e.rect);
    Box clip = boxOf(*e.canvas, e.clip);
    ctx.list->PushClipRect(clip.min, clip.max, true);
    if (const Image* img = o.getComponent<Image>(); img && img->enabled()) paintImage(ctx, b, *img);
    if (const Slider* s = o.getComponent<Slider>(); s && s->enabled()) paintSlider(ctx, b, *s);
    if (const Toggle* t = o.getComponent<Toggle>(); t && t->enabled()) paintToggle(ctx, b, *t);
    if (const Dropdown* d = o.getComponent<Dropdown>(); d && d->enabled()) {
      paintDropdownBox(ctx, b, *d);
    }
    if (const InputField* f = o.getComponent<InputField>(); f && f->enabled()) paintInputField(ctx, b, *f);
    // Text comes last so that a label lies over the other widgets on the same object.
    if (const Text* t = o.getComponent<Text>(); t && t->enabled())
      drawText(ctx, b, t->text, t->fontSize * b.scale, rgba(t->color), t->alignment);
    ctx.list->PopClipRect();
  }
  // Open lists hang over everything drawn before and after their box.
  for (const UiElement& e : elements)
    if (const Dropdown* d = e.object->getComponent<Dropdown>(); d && d->enabled() && d->expanded())
      paintDropdownList(ctx, e, *d);
}

}  // namespace tf::ui
