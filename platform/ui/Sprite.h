#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ImageFile.h"

namespace tf {
class Runtime;
}

namespace tf::ui {

// A picture for the UI ("sprites/coin.png"). The drawer decodes it when it first
// uploads it to the GL context and lets the CPU copy go; headless only the size matters.
// An optional border (pixels from the left, bottom, right and top edges) keeps the
// corners of a 9-sliced panel unstretched; it comes from "<name>.sprite.json" beside
// the picture: {"border": [l, b, r, t]}.
struct Sprite {
  std::string path;
  int width = 0;
  int height = 0;
  ImageFile image;
  Vec4 border{0, 0, 0, 0};

  bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

// Decodes a PNG; throws std::runtime_error naming `path` when it is not a picture.
std::shared_ptr<Sprite> decodeSprite(const std::string& bytes, const std::string& path);
// The asset loader: reads the picture and its optional border file from the content
// folder. Throws std::runtime_error naming the file on any failure.
std::shared_ptr<Sprite> loadSprite(Runtime& runtime, const std::string& path);

}  // namespace tf::ui
