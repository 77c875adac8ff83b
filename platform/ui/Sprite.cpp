/*
 * Loads a picture and its optional border into a Sprite. The picture is decoded first because the
 * border is checked against its size, and failures in either step are thrown with a message for
 * the asset's loader to pass on.
 */
#include "platform/ui/Sprite.h"

#include <stdexcept>

#include "platform/content/ContentFiles.h"
#include "platform/content/Template.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"

namespace tf::ui {

std::shared_ptr<Sprite> decodeSprite(const std::string& bytes, const std::string& path) {
  std::string error;
  std::optional<ImageFile> image = ImageFile::fromBytes(bytes, &error);
  if (!image) throw std::runtime_error(path + ": not a picture (" + error + ")");
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  sprite->width = image->width();
  sprite->height = image->height();
  // The size is copied out above, before the image is moved from, and stays in the sprite when the
  // pixels are let go.
  sprite->image = std::move(*image);
  return sprite;
}

namespace {

std::string borderFileOf(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of('/');
  // Only a dot after the last slash starts an extension: "ui/coin.png" gives "ui/coin", while
  // "ui.v2/coin" keeps its whole path.
  std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  return stem + ".sprite.json";
}

Vec4 readBorder(const Json& j, const std::string& file, const Sprite& s) {
  if (!j.is_object() || !j.contains("border")) throw std::runtime_error(file + ": expected {\"border\": [l, b, r, t]}");
  const Json& b = j["border"];
  if (!b.is_array() || b.size() != 4) throw std::runtime_error(file + ": \"border\" must be four numbers [l, b, r, t]");
  Vec4 v;
  for (int i = 0; i < 4; ++i) {
    if (!b[i].is_number() || b[i].get<double>() < 0)
      throw std::runtime_error(file + ": \"border\" values must be pixel counts of 0 or more");
    v[i] = b[i].get<float>();
  }
  // Opposite edges may meet but not overlap: on a picture 64 wide, 32 + 32 passes and 40 + 30 is
  // refused.
  if (v.x + v.z > s.width || v.y + v.w > s.height)
    throw std::runtime_error(file + ": the border is wider than the " + std::to_string(s.width) + " x " +
                             std::to_string(s.height) + " picture");
  return v;
}

}  // namespace

std::shared_ptr<Sprite> loadSprite(Runtime& runtime, const std::string& path) {
  std::string error;
  std::optional<std::string> bytes = readContentFile(runtime, path, &error);
  if (!bytes) throw std::runtime_error(error.empty() ? path + ": cannot be read" : error);
  std::shared_ptr<Sprite> sprite = decodeSprite(*bytes, path);
  std::string borderFile = borderFileOf(path);
  // The border file is optional: when it cannot be read, the border stays zero and the sprite is
  // not sliced. One that is read but malformed fails the whole load.
  if (std::optional<std::string> text = readContentFile(runtime, borderFile)) {
    try {
      sprite->border = readBorder(parseContentJson(*text, borderFile), borderFile, *sprite);
    } catch (const ContentError& e) {
      // Turns a content error into the std::runtime_error that the header promises; those thrown
      // by readBorder pass through as they are.
      throw std::runtime_error(e.what());
    }
  }
  return sprite;
}

}  // namespace tf::ui
