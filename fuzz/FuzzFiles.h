#pragma once
// What the fuzz targets share: a scratch folder of their own and inputs made of parts.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tf::fuzz {

// A folder in memory-backed temporary space for this process alone, emptied at exit.
std::filesystem::path scratchFolder(const std::string& name);

void writeFile(const std::filesystem::path& file, std::string_view bytes);

// The input cut at each line that holds only "#": such a line cannot occur in JSON outside a
// string (where a raw line break is not allowed), so a JSON part stays whole.
std::vector<std::string_view> parts(const uint8_t* data, size_t size);

}  // namespace tf::fuzz
