/*
 * Stages the bytes in a sibling file, closes it by leaving the inner scope, then renames it over
 * the target. If writing or renaming fails, the sibling is removed before the exception leaves.
 */
#include "tools/assetgen/Output.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace tf::assetgen {

void writeAtomically(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) throw std::runtime_error(file.parent_path().string() + ": cannot create folder: " + error.message());

  fs::path temporary = file;
  // Appends to the file name itself, so "a/b.png" becomes "a/b.png.partial" in the same folder.
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(temporary.string() + ": cannot open for writing: " + std::strerror(errno));
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.flush();
    if (!out) {
      // Copied before close and remove, which may overwrite errno.
      const std::string reason = std::strerror(errno);
      out.close();
      fs::remove(temporary, error);
      throw std::runtime_error(temporary.string() + ": write failed: " + reason);
    }
  }
  fs::rename(temporary, file, error);
  if (error) {
    // A separate code keeps the rename's error for the message.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw std::runtime_error(file.string() + ": cannot replace: " + error.message());
  }
}

}  // namespace tf::assetgen
