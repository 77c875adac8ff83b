#pragma once

#include "tools/assetgen/Canvas.h"

namespace tf::assetgen {

// The game's UI look, shared by every sprite so they sit together: a soft drop
// shadow, a thick outline in a darker tone of the body, a body lighter at the
// top, and a gloss across its upper part.
struct Look {
  float outline = 6.0f;         // pixels
  float shadowOffset = 6.0f;    // pixels downwards
  float shadowSoftness = 4.0f;  // pixels
  float shadowAlpha = 0.35f;
  float gloss = 0.4f;  // opacity of the highlight at its top; 0 for none
};

void drawGlossy(Canvas& canvas, const Shape& shape, const Rgba& body, const Look& look = {});

// A flat symbol (white by default) with a small dark shadow, placed on a
// glossy base.
void drawGlyph(Canvas& canvas, const Shape& shape, const Rgba& colour = {1.0f, 1.0f, 1.0f, 1.0f},
               float shadowOffset = 3.0f);

// The sprites' shared colours.
namespace palette {
inline constexpr uint32_t gold = 0xFFC21A;
inline constexpr uint32_t orange = 0xFF8A1F;
inline constexpr uint32_t red = 0xE8412C;
inline constexpr uint32_t green = 0x4CC93A;
inline constexpr uint32_t blue = 0x2F8FEA;
inline constexpr uint32_t navy = 0x1E2A4F;
inline constexpr uint32_t cyan = 0x33D6F2;
inline constexpr uint32_t purple = 0x8E4FE0;
inline constexpr uint32_t grey = 0x9AA3AE;
inline constexpr uint32_t ink = 0x14182B;  // outlines and shadows
inline constexpr uint32_t white = 0xFFFFFF;
}  // namespace palette

}  // namespace tf::assetgen
