/*
 * Draws one on-screen control button in a 256 by 256 image. The switch picks only a distance
 * function and a colour, and the code after it paints them over the disc and rim. Each fill covers
 * the ones before it, so the order of calls is the order of layers.
 */
#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Style.h"

namespace tf::assetgen {

Image control(Control which) {
  // A see-through disc with a bright rim, so a thumb finds it without the
  // control hiding the track behind it.
  Image image(256, 256);
  Canvas canvas(image);
  const Vec2 c(128.0f, 128.0f);
  canvas.fill([c](Vec2 p) { return circle(p, c, 112.0f); }, hex(palette::ink, 0.3f));
  canvas.stroke([c](Vec2 p) { return circle(p, c, 108.0f); }, 7.0f, hex(palette::white, 0.75f));
  Shape glyph;
  Rgba colour = hex(palette::white);
  switch (which) {
    case Control::Throttle:
      glyph = [c](Vec2 p) { return pedal(p, c, 130.0f, 0.18f); };
      colour = hex(0x7CE05A);
      break;
    case Control::Brake:
      glyph = [c](Vec2 p) { return pedal(p, c, 110.0f, -0.18f); };
      colour = hex(0xFF6A55);
      break;
    case Control::LeanBack:
      glyph = [c](Vec2 p) { return curvedArrow(p, c, 150.0f, false); };
      break;
    case Control::LeanForward:
      glyph = [c](Vec2 p) { return curvedArrow(p, c, 150.0f, true); };
      break;
  }
  // Growing the distance by 5 pixels gives a slightly larger copy of the symbol. It has to go down
  // before the symbol itself, so that only a dark border stays visible around it.
  canvas.fill([&](Vec2 p) { return grow(glyph(p), 5.0f); }, hex(palette::ink, 0.6f));
  drawGlyph(canvas, glyph, colour, 4.0f);
  return image;
}

}  // namespace tf::assetgen
