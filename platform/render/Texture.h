#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/ImageFile.h"

namespace tf {

class Runtime;

// An image asset ("textures/asphalt.png", "sprites/coin.png"). The GL renderer
// uploads it the first time it is drawn (decoding the file then) and lets the CPU
// copy of the pixels go; it is fixed from then on (make a new Texture to show a
// different image).
struct Texture {
  ImageFile image;
  bool repeat = true;  // wrap when texture coordinates leave 0..1 (track surfaces tile)
  bool srgb = true;    // colour data; lookup tables and masks would say false

  static std::shared_ptr<Texture> fromImage(Image image);
};

// Reads a content image (a path without an extension means its .png); throws std::runtime_error naming the path on
// failure.
std::shared_ptr<Texture> loadTexture(Runtime& runtime, const std::string& path);

}  // namespace tf
