#pragma once
#include <string>

namespace tf {

// How the game is shown: a real window, the same GL renderer without a display
// (screenshots in tests), or no GL at all.
enum class DisplayMode { Windowed, Offscreen, Headless };

struct DisplayOptions {
  DisplayMode mode = DisplayMode::Headless;
  int width = 1280;  // window size in screen pixels
  int height = 720;
  int quality = 2;  // 0 "Low", 1 "Medium", 2 "High"; kQualityForDevice: the renderer picks
  std::string title = "Torqueflip";
};

}  // namespace tf
