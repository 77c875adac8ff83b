#include "platform/store/MoveAside.h"

#include <array>
#include <ctime>
#include <string>

namespace tf {
namespace {

// The companions go first: a database renamed without its write-ahead log would leave the
// log behind to be replayed into the fresh file that takes the old name.
constexpr std::array<const char*, 4> kSuffixes = {"-wal", "-shm", "-journal", ""};

bool anyExists(const std::filesystem::path& base) {
  for (const char* suffix : kSuffixes) {
    std::filesystem::path candidate = base;
    candidate += suffix;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate))) return true;
  }
  return false;
}

std::string utcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

std::filesystem::path moveAside(const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now) {
  std::filesystem::path target = file;
  target += ".corrupt-" + utcStamp(now);
  const std::filesystem::path stamped = target;
  for (int copy = 2; anyExists(target); ++copy) {
    target = stamped;
    target += "-" + std::to_string(copy);
  }
  for (const char* suffix : kSuffixes) {
    std::filesystem::path from = file;
    from += suffix;
    if (!std::filesystem::exists(std::filesystem::symlink_status(from))) continue;
    std::filesystem::path to = target;
    to += suffix;
    std::filesystem::rename(from, to);
  }
  return target;
}

}  // namespace tf
