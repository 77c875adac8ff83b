/*
 * Holds the colour arithmetic on straight-alpha floats, the pixel grid and the export to PNG
 * bytes. Drawing goes through over(), which blends one colour onto another; encodePng() then reads
 * the finished grid, rounds it to 8 bits and passes it to stb_image_write. Intermediate values may
 * stray outside [0, 1], because mix() does not clamp and quantize() does so at the end.
 */
#include "tools/assetgen/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace tf::assetgen {
namespace {

// How far (pixels) colour bleeds into the transparent area; mip levels down
// to 1/8 size still see the shape's colour at its edge.
constexpr int kBleedPixels = 8;

uint8_t quantize(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Callback for stb_image_write, which may deliver the file in several pieces, so each one is
// appended to the vector passed as context.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Dilates visible colour into transparent pixels, one ring per pass.
std::vector<uint8_t> bleed(std::vector<uint8_t> rgba, int width, int height) {
  std::vector<uint8_t> known(size_t(width) * size_t(height));
  // Alpha is already quantized here, so anything below about 0.002 has rounded to 0 and counts as
  // transparent.
  for (size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] > 0;
  for (int pass = 0; pass < kBleedPixels; ++pass) {
    // Newly filled pixels are marked in a copy and become sources only in the next pass. Marking
    // them in known at once would smear colour along the scan direction.
    std::vector<uint8_t> next = known;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t i = size_t(y) * width + x;
        if (known[i]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const size_t n = size_t(ny) * width + nx;
            if (!known[n]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[n * 4 + c];
            ++count;
          }
        }
        if (count == 0) continue;
        // Alpha stays 0, so only the hidden colour changes. Pixels beyond the last ring keep the
        // colour they had.
        for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = uint8_t(sum[c] / count);
        next[i] = 1;
      }
    }
    known.swap(next);
  }
  return rgba;
}

}  // namespace

Rgba hex(uint32_t rgb, float alpha) {
  return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

Rgba mix(const Rgba& from, const Rgba& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Rgba shade(const Rgba& colour, float factor) {
  return {std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f), std::min(colour.b * factor, 1.0f),
          colour.a};
}

Rgba withAlpha(const Rgba& colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

Rgba over(const Rgba& bottom, const Rgba& top, float coverage) {
  const float ta = std::clamp(top.a * coverage, 0.0f, 1.0f);
  // Also keeps the divisions below from becoming 0 / 0 when both layers are transparent.
  if (ta <= 0.0f) return bottom;
  // Dividing by outA returns the weighted sum to straight alpha. Opaque white at coverage 0.5 over
  // opaque black gives ta 0.5, keep 0.5, outA 1 and so mid grey; over a clear bottom, keep is 0
  // and the top's colour survives unchanged.
  const float outA = ta + bottom.a * (1.0f - ta);
  const float keep = bottom.a * (1.0f - ta);
  return {(top.r * ta + bottom.r * keep) / outA, (top.g * ta + bottom.g * keep) / outA,
          (top.b * ta + bottom.b * keep) / outA, outA};
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("image size must be positive");
}

Rgba& Image::wrapped(int x, int y) {
  // The remainder takes the sign of x: with a width of 4, -1 stays -1 and the correction below
  // moves it to 3.
  x %= width_;
  y %= height_;
  if (x < 0) x += width_;
  if (y < 0) y += height_;
  return at(x, y);
}

std::vector<uint8_t> encodePng(const Image& image, int channels) {
  if (channels != 3 && channels != 4) throw std::invalid_argument("PNG channels must be 3 or 4");
  const int w = image.width(), h = image.height();
  std::vector<uint8_t> raw(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba& p = image.at(x, y);
      uint8_t* out = &raw[(size_t(y) * w + x) * 4];
      out[0] = quantize(p.r);
      out[1] = quantize(p.g);
      out[2] = quantize(p.b);
      out[3] = quantize(p.a);
    }
  }
  std::vector<uint8_t> pixels;
  if (channels == 4) {
    pixels = bleed(std::move(raw), w, h);
  } else {
    // Alpha is dropped, not composited, so a translucent pixel is stored at its full colour.
    pixels.resize(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i)
      for (int c = 0; c < 3; ++c) pixels[i * 3 + c] = raw[i * 4 + c];
  }
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(appendBytes, &png, w, h, channels, pixels.data(), w * channels))
    throw std::runtime_error("PNG encoder failed");
  return png;
}

}  // namespace tf::assetgen
