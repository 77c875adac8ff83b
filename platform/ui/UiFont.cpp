#include "platform/ui/UiFont.h"

#include <imgui_freetype.h>

#include <filesystem>

namespace tf::ui {

namespace {

constexpr float kRasterPx = 48;  // sharp up to about twice that on screen; a 1024² atlas
const char* const kFontCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/system/fonts/DejaVuSans.ttf",
};

}  // namespace

ImFont* loadUiFont(ImFontAtlas& atlas, std::string& source) {
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  // Latin with accents for player names, punctuation, arrows and shapes for controls.
  static const ImWchar ranges[] = {0x0020, 0x017F, 0x2000, 0x206F, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0};
  for (const char* path : kFontCandidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    ImFontConfig cfg;
    cfg.OversampleH = cfg.OversampleV = 1;
    if (ImFont* f = atlas.AddFontFromFileTTF(path, kRasterPx, &cfg, ranges)) {
      source = path;
      return f;
    }
  }
  source = "the built-in font (DejaVu Sans not found)";
  ImFontConfig cfg;
  cfg.SizePixels = 26;
  return atlas.AddFontDefault(&cfg);
}

}  // namespace tf::ui
