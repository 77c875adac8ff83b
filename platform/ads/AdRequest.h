#pragma once
#include <map>
#include <string>
#include <vector>

namespace tf {

// What every ad request of the banner network carries.
struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  bool childDirected = false;
  std::map<std::string, std::string> extras;
};

// The two banner units, in the network's density-independent pixels.
enum class AdSize { Banner, MediumRectangle };
constexpr int adWidth(AdSize s) { return s == AdSize::Banner ? 320 : 300; }
constexpr int adHeight(AdSize s) { return s == AdSize::Banner ? 50 : 250; }

enum class AdPosition { Top, Bottom, BottomLeft, BottomRight };

}  // namespace tf
