/*
 * Gives each fuzz process its own scratch folders and splits one fuzz input into several files.
 * Every folder handed out is remembered in one list, which a single exit handler walks to delete
 * them.
 */
#include "fuzz/FuzzFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace tf::fuzz {
namespace {

std::vector<std::filesystem::path>& made() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

}  // namespace

std::filesystem::path scratchFolder(const std::string& name) {
  std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                   : std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / ("tf-" + name + "-" + std::to_string(getpid()));
  // Clears what an earlier process with the same number may have left.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // This call also builds the list before the handler is registered, so at exit the handler runs
  // before the list is destroyed.
  if (made().empty()) {
    std::atexit([] {
      std::error_code ignored;
      for (const auto& f : made()) std::filesystem::remove_all(f, ignored);
    });
  }
  made().push_back(folder);
  return folder;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The parts are views into the caller's data, not copies. There is at least one, as empty input
// gives one empty part.
std::vector<std::string_view> parts(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kCut = "\n#\n";
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t cut; (cut = input.find(kCut, start)) != std::string_view::npos; start = cut + kCut.size())
    out.push_back(input.substr(start, cut - start));
  out.push_back(input.substr(start));
  return out;
}

}  // namespace tf::fuzz
