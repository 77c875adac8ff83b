#pragma once

#include "tools/assetgen/Shapes.h"

namespace tf::assetgen {

// Symbols shared by several sprites, as signed distances (pixels). `size` is
// the glyph's height in pixels; each is centred on `centre`.

// A foot pedal with grip ribs, tilted by `tilt` radians.
float pedal(Vec2 p, Vec2 centre, float size, float tilt);
// A thick arc over the top with an arrow head at one end: the head on the
// left for a turn backwards (anticlockwise on screen), on the right for forwards.
float curvedArrow(Vec2 p, Vec2 centre, float size, bool clockwise);
// A straight arrow from `from` to `to`.
float arrow(Vec2 p, Vec2 from, Vec2 to, float thickness);
// A pointing hand whose index fingertip sits at `fingertip`, turned by
// `turn` radians (0 points straight up).
float pointingHand(Vec2 p, Vec2 fingertip, float size, float turn);
float checkMark(Vec2 p, Vec2 centre, float size);
float flag(Vec2 p, Vec2 centre, float size);

}  // namespace tf::assetgen
