#pragma once
// Platform-private: the UI's one typeface.
#include <imgui.h>

#include <string>

namespace tf::ui {

// DejaVu Sans through FreeType when the font is installed, else ImGui's own font.
// Glyphs are rasterised large (draw lists scale them down) so big buttons stay sharp.
// `source` says which one was taken, for the log.
ImFont* loadUiFont(ImFontAtlas& atlas, std::string& source);

}  // namespace tf::ui
