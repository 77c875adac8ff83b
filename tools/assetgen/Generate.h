#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/Catalog.h"

namespace tf::assetgen {

// Thrown when an asset cannot be made; names the asset.
struct AssetError : std::runtime_error {
  AssetError(const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), path(path) {}
  std::string path;
};

// Makes every asset's bytes, on up to `workers` threads. Each asset is made
// from its own seeds alone and lands in its own slot, so the result is the
// same whatever the threads' timing. If any asset fails, throws the error of
// the first failing one in catalogue order, after all threads have stopped.
std::vector<std::vector<uint8_t>> makeAll(const std::vector<Asset>& assets, unsigned workers);

}  // namespace tf::assetgen
