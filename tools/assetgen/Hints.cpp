/*
 * Draws a 256 by 256 tutorial card: a dark panel, a gold arrow for the motion in the upper part,
 * and below it the control with a hand pressing it. The step number picks a table row, whose
 * values the two drawing helpers turn into shapes. Later layers cover earlier ones, so the hand is
 * painted last.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Style.h"

namespace tf::assetgen {
namespace {

// Each hint: the control to touch, where it sits on the card, the hand
// pressing it, and the motion it causes drawn as an arrow.
enum class Motion { Forward, Stop, TurnBack, TurnForward };

struct Hint {
  Control control;
  Vec2 controlAt;
  Motion motion;
};

// The row order is the step order, so step 1 is the throttle. The range check takes its limit from
// this array, so a new row becomes a valid step by itself.
constexpr Hint kHints[] = {
    {Control::Throttle, {150.0f, 150.0f}, Motion::Forward},
    {Control::Brake, {106.0f, 150.0f}, Motion::Stop},
    {Control::LeanBack, {128.0f, 150.0f}, Motion::TurnBack},
    {Control::LeanForward, {128.0f, 150.0f}, Motion::TurnForward},
};

// Repeats the symbols, tilts and colours of control() at a smaller size, so a change to one needs
// the same change in the other for the card to match the button.
void drawControl(Canvas& canvas, const Hint& hint) {
  const Vec2 c = hint.controlAt;
  canvas.fill([c](Vec2 p) { return circle(p, c, 46.0f); }, hex(palette::white, 0.15f));
  canvas.stroke([c](Vec2 p) { return circle(p, c, 44.0f); }, 4.0f, hex(palette::white, 0.7f));
  Shape glyph;
  Rgba colour = hex(palette::white);
  switch (hint.control) {
    case Control::Throttle:
      glyph = [c](Vec2 p) { return pedal(p, c, 56.0f, 0.18f); };
      colour = hex(0x7CE05A);
      break;
    case Control::Brake:
      glyph = [c](Vec2 p) { return pedal(p, c, 48.0f, -0.18f); };
      colour = hex(0xFF6A55);
      break;
    case Control::LeanBack:
      glyph = [c](Vec2 p) { return curvedArrow(p, c, 62.0f, false); };
      break;
    case Control::LeanForward:
      glyph = [c](Vec2 p) { return curvedArrow(p, c, 62.0f, true); };
      break;
  }
  drawGlyph(canvas, glyph, colour, 2.0f);
}

void drawMotion(Canvas& canvas, Motion motion) {
  const Rgba colour = hex(palette::gold);
  Shape shape;
  switch (motion) {
    case Motion::Forward:
      shape = [](Vec2 p) { return arrow(p, Vec2(44.0f, 60.0f), Vec2(212.0f, 60.0f), 16.0f); };
      break;
    case Motion::Stop:
      // A short arrow running into a bar: slow to a halt.
      shape = [](Vec2 p) {
        // The arrow's tip ends near x = 170 and the bar covers 183 to 197, so a gap stays between
        // them.
        return unite(arrow(p, Vec2(44.0f, 60.0f), Vec2(168.0f, 60.0f), 16.0f),
                     box(p, Vec2(190.0f, 60.0f), Vec2(7.0f, 28.0f), 3.0f));
      };
      break;
    case Motion::TurnBack:
      shape = [](Vec2 p) { return curvedArrow(p, Vec2(128.0f, 70.0f), 120.0f, false); };
      break;
    case Motion::TurnForward:
      shape = [](Vec2 p) { return curvedArrow(p, Vec2(128.0f, 70.0f), 120.0f, true); };
      break;
  }
  drawGlossy(canvas, shape, colour,
             Look{.outline = 4.0f, .shadowOffset = 4.0f, .shadowSoftness = 3.0f, .gloss = 0.35f});
}

}  // namespace

Image tutorial(int step) {
  // Steps count from 1 while the array counts from 0. With four rows, 0 and 5 both throw here and
  // never reach the index below.
  if (step < 1 || step > int(std::size(kHints)))
    throw std::invalid_argument("no tutorial step " + std::to_string(step));
  const Hint& hint = kHints[step - 1];
  Image image(256, 256);
  Canvas canvas(image);
  const Vec2 c(128.0f, 128.0f);
  canvas.fill([c](Vec2 p) { return box(p, c, Vec2(120.0f), 30.0f); }, hex(palette::ink, 0.85f));
  canvas.stroke([c](Vec2 p) { return box(p, c, Vec2(114.0f), 25.0f); }, 3.0f, hex(palette::white, 0.25f));
  drawMotion(canvas, hint.motion);
  drawControl(canvas, hint);
  // Tap ripples round the control, then the hand pressing its lower right.
  const Vec2 centre = hint.controlAt;
  // Each ripple runs from -81 to 9 degrees, from almost straight up round to just below the right,
  // which leaves the lower right free for the hand. Both radii lie outside the control's disc of
  // 46.
  for (float r : {54.0f, 64.0f})
    canvas.fill([=](Vec2 p) { return arc(p, centre, r, 3.0f, -float(M_PI) * 0.45f, float(M_PI) * 0.05f); },
                hex(palette::white, 0.8f));
  // The fingertip lands about 24 pixels from the control's centre, well within its disc.
  const Vec2 tip = centre + Vec2(16.0f, 18.0f);
  const float turn = -0.35f;
  // The hand grown by 4 pixels goes down first in dark and forms the outline of the light one.
  // Both fills need the same tip, size and turn, or the outline becomes uneven.
  canvas.fill([=](Vec2 p) { return grow(pointingHand(p, tip, 84.0f, turn), 4.0f); }, hex(palette::ink));
  canvas.fill([=](Vec2 p) { return pointingHand(p, tip, 84.0f, turn); }, hex(0xFBE3C8));
  return image;
}

}  // namespace tf::assetgen
