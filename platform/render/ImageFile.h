#pragma once
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace tf {

// A picture kept as its file's bytes until its pixels are wanted: a headless run never
// wants them, and a GL run lets them go once the GPU holds its copy. Only the header is
// read at load, so a file that is no picture at all is refused there; a body broken
// past its header shows when the pixels are first wanted, as empty pixels and the
// reason in decodeError().
class ImageFile {
 public:
  ImageFile() = default;
  // Nothing, with *error saying why, when the bytes are not a picture stb_image reads.
  static std::optional<ImageFile> fromBytes(std::string bytes, std::string* error = nullptr);
  // Pixels made in memory: kept for good, as there is no file to decode them from again.
  static ImageFile fromImage(Image image);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  // The pixels, rows from the top, decoded on first use.
  const Image& pixels();
  const std::string& decodeError() const { return decodeError_; }
  // Frees the decoded pixels when the file's bytes can give them again (a GPU copy is made).
  void releasePixels();
  bool holdsPixels() const { return !pixels_.empty(); }

 private:
  std::string bytes_;
  Image pixels_;
  int width_ = 0, height_ = 0;
  std::string decodeError_;
};

}  // namespace tf
