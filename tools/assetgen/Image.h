#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tf::assetgen {

// A colour with straight (not premultiplied) alpha, each channel in [0, 1],
// in the sRGB values the PNG stores.
struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// 0xRRGGBB.
Rgba hex(uint32_t rgb, float alpha = 1.0f);
Rgba mix(const Rgba& from, const Rgba& to, float t);
// Multiplies the colour channels: below 1 darkens, above 1 lightens.
Rgba shade(const Rgba& colour, float factor);
Rgba withAlpha(const Rgba& colour, float alpha);
// `top` composited over `bottom`, `top`'s alpha first scaled by `coverage`.
Rgba over(const Rgba& bottom, const Rgba& top, float coverage = 1.0f);

class Image {
 public:
  Image(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& at(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
  const Rgba& at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
  // Coordinates wrap around both edges: drawing on a tileable texture.
  Rgba& wrapped(int x, int y);
  void blend(int x, int y, const Rgba& colour, float coverage) { at(x, y) = over(at(x, y), colour, coverage); }

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// PNG bytes, 3 (RGB) or 4 (RGBA) channels. For RGBA, fully transparent pixels
// take the colour of their nearest visible neighbour, so a filtered sprite
// edge does not darken into a black fringe. Throws std::runtime_error on failure.
std::vector<uint8_t> encodePng(const Image& image, int channels);

}  // namespace tf::assetgen
