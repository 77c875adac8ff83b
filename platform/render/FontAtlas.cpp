/*
 * Bakes a TrueType font into a square atlas image once, then turns strings into quads that sample
 * it. fromTrueType() stores the glyph boxes in character order, which glyph() relies on to index
 * them; layout() measures each line with lineWidth() and then places its glyphs. Atlas sizes are
 * in pixels, while widths and quads are divided by the baked height, so one unit is one line of
 * text. findFontFile() supplies the font bytes from the first place that has them.
 */
#include "platform/render/FontAtlas.h"

#include <stb_truetype.h>

#include "platform/content/ContentFiles.h"

namespace tf {

namespace {
constexpr int kFirst = 32, kCount = 95;  // ' ' .. '~'
constexpr int kAtlasSize = 512;          // pixels
constexpr float kBakeHeight = 48;        // pixels per line in the atlas
}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::fromTrueType(const std::string& bytes, std::string* error) {
  std::vector<unsigned char> alpha(kAtlasSize * kAtlasSize);
  std::vector<stbtt_bakedchar> baked(kCount);
  auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // The length test comes first, so that stb_truetype does not read a font header out of a shorter
  // buffer.
  if (bytes.size() < 12 || stbtt_GetNumberOfFonts(data) <= 0 ||
      stbtt_BakeFontBitmap(data, 0, kBakeHeight, alpha.data(), kAtlasSize, kAtlasSize, kFirst, kCount, baked.data()) ==
          0) {
    if (error) *error = "not a TrueType font";
    return nullptr;
  }
  auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
  atlas->pixelHeight_ = kBakeHeight;
  atlas->image_.width = atlas->image_.height = kAtlasSize;
  atlas->image_.rgba.resize(alpha.size() * 4);
  for (size_t i = 0; i < alpha.size(); ++i) {
    uint8_t* p = &atlas->image_.rgba[i * 4];
    // Colour is white even where coverage is zero, so blending between neighbouring texels at a
    // glyph's edge changes alpha alone.
    p[0] = p[1] = p[2] = 255;
    p[3] = alpha[i];
  }
  for (auto& b : baked)
    atlas->glyphs_.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1),
                              static_cast<float>(b.y1), b.xoff, b.yoff, b.xadvance});
  return atlas;
}

const FontAtlas::Glyph& FontAtlas::glyph(unsigned char c) const {
  // A byte outside the baked range becomes '?', index 63 - 32 = 31. The test is per byte, so a
  // character that takes two bytes in UTF-8 shows as two question marks.
  if (c < kFirst || c >= kFirst + kCount) c = '?';
  return glyphs_[c - kFirst];
}

float FontAtlas::lineWidth(const std::string& text, size_t begin, size_t end) const {
  float w = 0;
  for (size_t i = begin; i < end; ++i) w += glyph(static_cast<unsigned char>(text[i])).advance;
  return w / pixelHeight_;
}

void FontAtlas::layout(const std::string& text, int alignment, std::vector<GlyphQuad>& out) const {
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  // The block of lines is centred on y = 0; a baseline sits 0.3 of a line above the line's bottom.
  float top = 0.5f * static_cast<float>(lines);
  // With two lines top is 1, so the baselines fall at 1 - 1 + 0.3 = 0.3 and 1 - 2 + 0.3 = -0.7,
  // and the block spans -1 to 1.
  size_t begin = 0;
  for (size_t line = 0; line < lines; ++line) {
    size_t end = text.find('\n', begin);
    // The last line has no newline after it and runs to the end of the text; a text ending in a
    // newline gets an empty last line, which still counts in the centring.
    if (end == std::string::npos) end = text.size();
    float width = lineWidth(text, begin, end);
    float x = alignment < 0 ? 0 : alignment == 0 ? -width / 2 : -width;
    float baseline = top - static_cast<float>(line + 1) + 0.3f;
    for (size_t i = begin; i < end; ++i) {
      const Glyph& g = glyph(static_cast<unsigned char>(text[i]));
      float w = (g.x1 - g.x0) / pixelHeight_, h = (g.y1 - g.y0) / pixelHeight_;
      float left = x + g.xoff / pixelHeight_;
      // yoff counts downwards from the baseline to the glyph's top, hence the minus: -36 at a
      // baked height of 48 puts the top 0.75 above the baseline.
      float upper = baseline - g.yoff / pixelHeight_;
      // A glyph with an empty box adds no quad, but its advance below still moves x.
      if (w > 0 && h > 0)
        out.push_back({{left, upper - h},
                       {left + w, upper},
                       {g.x0 / kAtlasSize, 1 - g.y1 / kAtlasSize},
                       {g.x1 / kAtlasSize, 1 - g.y0 / kAtlasSize}});
      x += g.advance / pixelHeight_;
    }
    begin = end + 1;
  }
}

std::optional<std::string> findFontFile(const std::string& contentRoot) {
  const std::string candidates[] = {
      contentRoot + "/fonts/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
  };
  // The content folder is tried first, so a font shipped there wins over the system's. The result
  // is the file's bytes, not its path.
  for (auto& path : candidates)
    if (auto bytes = readFileBytes(path)) return bytes;
  return std::nullopt;
}

}  // namespace tf
