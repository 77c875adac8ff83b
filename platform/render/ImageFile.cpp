/*
 * Holds a picture as encoded bytes, decoded pixels or both, and makes the second from the first on
 * demand. fromBytes fills only the bytes and fromImage only the pixels, which decides whether
 * releasePixels may drop anything.
 */
#include "platform/render/ImageFile.h"

#include <stb_image.h>

#include <climits>

namespace tf {

std::optional<ImageFile> ImageFile::fromBytes(std::string bytes, std::string* error) {
  int w = 0, h = 0, channels = 0;
  if (bytes.size() > static_cast<size_t>(INT_MAX) ||
      !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h,
                             &channels) ||
      w <= 0 || h <= 0) {
    if (error) *error = std::string("not a readable image (") + (bytes.size() > INT_MAX ? "too large" : stbi_failure_reason()) + ")";
    return std::nullopt;
  }
  ImageFile file;
  file.bytes_ = std::move(bytes);
  file.width_ = w;
  file.height_ = h;
  return file;
}

ImageFile ImageFile::fromImage(Image image) {
  ImageFile file;
  file.width_ = image.width;
  file.height_ = image.height;
  file.pixels_ = std::move(image);
  return file;
}

const Image& ImageFile::pixels() {
  // A recorded error stops further attempts, so a broken body is decoded once. After releasePixels
  // the condition holds again and the bytes are decoded anew.
  if (pixels_.empty() && !bytes_.empty() && decodeError_.empty()) {
    std::optional<Image> image = decodeImage(bytes_, &decodeError_);
    // width() and height() have already reported the header's size, so pixels of another size are
    // refused.
    if (image && (image->width != width_ || image->height != height_)) decodeError_ = "its size is not its header's";
    if (image && decodeError_.empty()) pixels_ = std::move(*image);
  }
  return pixels_;
}

void ImageFile::releasePixels() {
  if (bytes_.empty()) return;
  pixels_ = Image{};
}

}  // namespace tf
