#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tf {

// 8-bit RGBA pixels, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  // Components in 0..1 of the pixel at (x, y) from the top-left; x and y are clamped.
  Color pixel(int x, int y) const;
};

// Decodes PNG (or any format stb_image reads) from memory; nothing with *error on failure.
std::optional<Image> decodeImage(const std::string& bytes, std::string* error = nullptr);
// Writes a PNG; false with *error naming the path when it cannot be written.
bool writePng(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace tf
