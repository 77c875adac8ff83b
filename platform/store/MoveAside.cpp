/*
 * Gets a database file open even when the one on disk is damaged. openOrMoveAside() runs the
 * caller's open(), and on damage has moveAside() rename the file with its companions to an unused
 * name before running open() again. Failures leave with the prefix built from DatabaseNames. The
 * folder must exist by then, which is what createFolderOf() is for.
 */
#include "platform/store/MoveAside.h"

#include <array>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/store/SqliteConnection.h"

namespace tf {
namespace {

// The companions go first: a database renamed without its write-ahead log would leave the
// log behind to be replayed into the fresh file that takes the old name.
constexpr std::array<const char*, 4> kSuffixes = {"-wal", "-shm", "-journal", ""};

bool anyExists(const std::filesystem::path& base) {
  for (const char* suffix : kSuffixes) {
    std::filesystem::path candidate = base;
    candidate += suffix;
    // symlink_status looks at the link itself, so a link that points nowhere still counts as a
    // name in use.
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
  // Each further try starts from the stamped name again: with "x" and "x-2" taken the next is
  // "x-3", not "x-2-3". A leftover companion alone also makes a name count as taken.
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

void createFolderOf(const std::filesystem::path& file, const DatabaseNames& names) {
  // A bare file name lies in the current folder, so there is nothing to create.
  if (!file.has_parent_path()) return;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    throw std::runtime_error(names.error + " " + file.string() +
                             ": cannot create its folder: " + error.message());
  }
}

void openOrMoveAside(const std::filesystem::path& file, const DatabaseNames& names,
                     const std::function<void(const std::string&)>& log,
                     const std::function<void()>& open) {
  const std::string prefix = names.error + " " + file.string() + ": ";
  try {
    open();
    return;
  } catch (const SqliteOpenError& error) {
    // Damage without a file at this path leaves nothing to move, so it is reported like any other
    // failure.
    if (!error.damaged() || !std::filesystem::exists(std::filesystem::symlink_status(file))) {
      throw std::runtime_error(prefix + error.what());
    }
    std::filesystem::path aside;
    try {
      // What open() held in local variables is already destroyed here, since the exception has
      // left it.
      aside = moveAside(file, std::chrono::system_clock::now());
    } catch (const std::filesystem::filesystem_error& moveError) {
      throw std::runtime_error(prefix + "unusable (" + error.what() +
                               ") and cannot be moved aside: " + moveError.what());
    }
    log(names.log + " " + file.string() + " was unusable (" + error.what() + "); moved it to " +
        aside.string() + " and started a fresh one");
  }
  // The second try stands outside the handler above, so a file is moved aside at most once per
  // call; a fresh file that fails too ends in an exception.
  try {
    open();
  } catch (const SqliteOpenError& error) {
    throw std::runtime_error(prefix + "cannot start a fresh one: " + error.what());
  }
}

}  // namespace tf
