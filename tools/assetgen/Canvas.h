#pragma once

#include <functional>

#include "tools/assetgen/Image.h"
#include "tools/assetgen/Shapes.h"

namespace tf::assetgen {

// A shape is its signed distance (pixels) at a point; a paint is its colour
// there. Pixel (x, y) is sampled at its centre (x + 0.5, y + 0.5).
using Shape = std::function<float(Vec2)>;
using Paint = std::function<Rgba(Vec2)>;

// A pixel rectangle [x0, x1) x [y0, y1).
struct Bounds {
  int x0, y0, x1, y1;
};

// Draws distance-field shapes onto an image with one pixel of anti-aliasing.
// Each call may name the pixels it can touch, which keeps many small shapes
// cheap; on a wrapping canvas those may run off one edge and onto the other.
class Canvas {
 public:
  explicit Canvas(Image& image, bool wrap = false) : image_(image), wrap_(wrap) {}

  void fill(const Shape& shape, const Rgba& colour, Bounds bounds);

  void fill(const Shape& shape, const Rgba& colour);
  void fill(const Shape& shape, const Paint& paint);
  // A blurred fill, fading over `softness` pixels either side of the edge:
  // shadows and glows.
  void soft(const Shape& shape, const Rgba& colour, float softness);
  // A band of `width` pixels centred on the edge.
  void stroke(const Shape& shape, float width, const Rgba& colour);

  Image& image() { return image_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

 private:
  // Covers the pixels where `toCoverage(distance)` is above zero; that is
  // nowhere further than `reach` outside the edge, nor, for a band, further
  // than `reach` inside it.
  template <class ToCoverage, class Colour>
  void paint(Bounds bounds, const Shape& shape, float reach, bool band, ToCoverage&& toCoverage, Colour&& colour);
  Bounds whole() const { return {0, 0, image_.width(), image_.height()}; }

  Image& image_;
  bool wrap_;
};

// A shape built from many primitives, evaluated once on the pixel grid and
// then read back with bilinear interpolation: cheap to draw several times
// (shadow, outline, body, gloss). Offsets of a few pixels stay exact enough.
Shape sampled(const Shape& shape, int width, int height);

// Linear blend from `from` at `a` to `to` at `b`, held outside.
Paint gradient(Vec2 a, const Rgba& from, Vec2 b, const Rgba& to);

}  // namespace tf::assetgen
