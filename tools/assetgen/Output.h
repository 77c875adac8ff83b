#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tf::assetgen {

// Writes `bytes` to `file` through a temporary beside it and a rename, so the
// file is either the old one or the whole new one, never half written.
// Creates missing parent folders. Throws std::runtime_error naming the file.
void writeAtomically(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace tf::assetgen
