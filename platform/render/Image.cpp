/*
 * Converts between encoded image files and packed RGBA bytes through stb, and samples single
 * pixels as floats. Failures come back as the return value, with the reason written only when the
 * caller passes error.
 */
#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tf {

Color Image::pixel(int x, int y) const {
  if (empty()) return {0, 0, 0, 0};
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  // Rows are packed without padding: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
  // 92. The cast does the product in size_t, so a large image does not overflow int.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

std::optional<Image> decodeImage(const std::string& bytes, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // stb takes the length as an int, which could not hold a longer buffer.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "image too large";
    return std::nullopt;
  }
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  if (!data) {
    if (error) *error = std::string("not a readable image (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return image;
}

bool writePng(const Image& image, const std::string& path, std::string* error) {
  if (image.empty()) {
    if (error) *error = "no frame has been drawn to write to " + path;
    return false;
  }
  // Cleared so that a reason left by an earlier call is not reported as this one's.
  errno = 0;
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    if (error) *error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  return true;
}

}  // namespace tf
