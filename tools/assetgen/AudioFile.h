#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/Sound.h"

namespace tf::assetgen {

// File bytes for a sound, encoded in memory so nothing half-written ever
// reaches the content folder. Both throw std::runtime_error on failure.
std::vector<uint8_t> encodeWav16(const Sound& sound);
// `quality` in [0, 1], as the Vorbis encoder takes it.
std::vector<uint8_t> encodeOggVorbis(const Sound& sound, double quality);

}  // namespace tf::assetgen
