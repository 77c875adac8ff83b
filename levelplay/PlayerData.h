#pragma once
#include <string>

namespace tf {

class Runtime;

// The level scenes' side of the saved keys. Without a store (a bare test world) every key
// reads as missing and writes go nowhere, as on a fresh install that cannot save.
namespace playerdata {

inline constexpr const char* kLevels = "Levels";
inline constexpr const char* kLevelsUnlock = "LevelsUnlock";
inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kSelectedBike = "SelectedBike";

int getInt(const Runtime& runtime, const std::string& key);
void setInt(Runtime& runtime, const std::string& key, int value);

}  // namespace playerdata
}  // namespace tf
