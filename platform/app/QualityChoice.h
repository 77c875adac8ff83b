#pragma once
#include <optional>

namespace tf {

class Store;

// The settings panel keeps the player's quality level (0 "Low", 1 "Medium", 2 "High")
// in the save store under this key.
constexpr const char* kQualityKey = "GraphicLevel";

// The quality a run starts at: the command line's, else the player's stored choice
// (clamped to a level), else none, and the renderer picks one for the device.
std::optional<int> chosenQuality(std::optional<int> commandLine, const Store& store);

}  // namespace tf
