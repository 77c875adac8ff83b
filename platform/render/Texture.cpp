/*
 * Builds textures either from pixels already in memory or from a content file, ending in both
 * cases with an ImageFile held by a shared Texture.
 */
#include "platform/render/Texture.h"

#include <filesystem>
#include <stdexcept>

#include "platform/content/ContentFiles.h"

namespace tf {

std::shared_ptr<Texture> Texture::fromImage(Image image) {
  auto t = std::make_shared<Texture>();
  t->image = ImageFile::fromImage(std::move(image));
  return t;
}

std::shared_ptr<Texture> loadTexture(Runtime& runtime, const std::string& path) {
  std::string error;
  auto bytes = readContentFile(runtime, path, &error);
  // Resources are named without their extension ("Textures/Segment"); the generator writes PNGs.
  if (!bytes && std::filesystem::path(path).extension().empty()) {
    // The second try reports into a string of its own, so when both fail the exception carries the
    // reason for the path the caller gave, not for the .png guess.
    std::string ignored;
    bytes = readContentFile(runtime, path + ".png", &ignored);
  }
  if (!bytes) throw std::runtime_error("texture " + path + ": " + error);
  auto image = ImageFile::fromBytes(std::move(*bytes), &error);
  if (!image) throw std::runtime_error("texture " + path + ": " + error);
  auto t = std::make_shared<Texture>();
  t->image = std::move(*image);
  return t;
}

}  // namespace tf
