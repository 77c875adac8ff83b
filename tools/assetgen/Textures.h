#pragma once

#include "tools/assetgen/Image.h"

namespace tf::assetgen {

// Track and scenery textures. Surfaces tile in both directions; the sky and
// the crowd tile sideways; the lightning strips tile along the bolt (x), the
// way the segment's texture streams.

// Surfaces.cpp
Image asphalt();
Image dirt();
Image grass();
Image wood();
Image metal();
Image checker();  // the finish line

// Scenery.cpp
Image sky();    // vertical gradient with soft clouds
Image crowd();  // spectators in the stands

// MenuBackdrop.cpp: the menus' picture behind their panels, opaque: a rider flipping
// over a ramp against a sunset. 1024 x 512, drawn to be stretched over a 16:9 screen.
Image menuBackdrop();

// BikeTextures.cpp
Image tyre();
Image bikePaint();  // greyscale, tinted by the material's colour

// Bolts.cpp
Image lightningSegment();
Image lightningSegmentFade();
Image lightningSegmentThin();
Image lightningSegmentDark();
Image lightningBranch();

// An image whose every pixel is `colour(u, v)`, (u, v) the pixel's centre in
// [0, 1) across and down.
template <class Colour>
Image generate(int width, int height, Colour&& colour) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.at(x, y) = colour((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height));
  return image;
}

// Hermite ramp from 0 at `edge0` to 1 at `edge1`.
float smoothstep(float edge0, float edge1, float x);

}  // namespace tf::assetgen
