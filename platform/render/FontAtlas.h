#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace tf {

// One quad of laid-out text: corners in line-height units (x right, y up, the
// first line's middle at y = 0) and atlas coordinates (v up, as textures are
// sampled: row 0 of an image is the top, v = 1).
struct GlyphQuad {
  Vec2 min, max;
  Vec2 uvMin, uvMax;
};

// Printable ASCII of one TrueType font baked into an RGBA atlas (white, coverage
// in alpha). Characters outside it are drawn as '?'.
class FontAtlas {
 public:
  // Nothing with *error when the font cannot be read.
  static std::unique_ptr<FontAtlas> fromTrueType(const std::string& fontBytes, std::string* error = nullptr);
  const Image& image() const { return image_; }
  // Appends the quads of text to out (no allocation once out has grown);
  // alignment -1 left, 0 centre, 1 right, about x = 0.
  void layout(const std::string& text, int alignment, std::vector<GlyphQuad>& out) const;

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // atlas pixels
    float xoff, yoff, advance;
  };
  float lineWidth(const std::string& text, size_t begin, size_t end) const;
  const Glyph& glyph(unsigned char c) const;

  Image image_;
  std::vector<Glyph> glyphs_;  // from ' ' to '~'
  float pixelHeight_ = 0;
};

// The DejaVu font from the system or the content folder's fonts/; empty when none.
std::optional<std::string> findFontFile(const std::string& contentRoot);

}  // namespace tf
