#pragma once
#include <string>

namespace tf {

class Runtime;

// The menu scene's side of the saved keys. Without a store (a bare test world) every key
// reads as missing and writes go nowhere, as on a fresh install that cannot save.
namespace menukeys {

inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kDiamonds = "Diamonds";
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kAvatarCount = "AvatarCount";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kMasterVolume = "MasterVolume";
inline constexpr const char* kGraphicLevel = "GraphicLevel";
inline constexpr const char* kMobileControlType = "MobileControlType";
inline constexpr const char* kAutoAcceleration = "AutoAcceleration";
// How far the phone must tip to lean; the bike reads it at the start of a ride.
inline constexpr const char* kTiltSensitivity = "TiltSensitivity";
inline constexpr float kDefaultTiltSensitivity = 1.0f;

// The master volume before the player first moves the slider: what the settings slider
// shows and what the sound manager applies are the same number.
inline constexpr float kDefaultMasterVolume = 1.0f;

bool has(const Runtime& runtime, const std::string& key);
int getInt(const Runtime& runtime, const std::string& key);
float getFloat(const Runtime& runtime, const std::string& key);
std::string getString(const Runtime& runtime, const std::string& key);
void setInt(Runtime& runtime, const std::string& key, int value);
void setFloat(Runtime& runtime, const std::string& key, float value);
void setString(Runtime& runtime, const std::string& key, const std::string& value);

// The stored master volume, or the default on a fresh install.
float masterVolume(const Runtime& runtime);

}  // namespace menukeys
}  // namespace tf
