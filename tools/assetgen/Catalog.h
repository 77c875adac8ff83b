#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tf::assetgen {

// One generated file: where it goes inside the content folder and how its
// bytes are made.
struct Asset {
  std::string path;  // relative, '/'-separated, e.g. "sounds/coin.wav"
  std::function<std::vector<uint8_t>()> make;
};

// Every file the game expects from this tool, in a fixed order.
std::vector<Asset> catalog();

}  // namespace tf::assetgen
