#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace tf {

// Moves a damaged database out of the way as "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC), taking
// its -wal, -shm and -journal files along under the new name so that SQLite still pairs them
// if someone wants to rescue the data. An earlier copy of the same second is never
// overwritten: the name then gets "-2", "-3", ... Returns the new path of the database.
// Throws std::filesystem::filesystem_error if a file cannot be moved.
std::filesystem::path moveAside(const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now);

// How messages about one database file begin: errors thrown with "<error> <file>: ...", the
// log line about moving it aside with "<log> <file> was unusable ...".
struct DatabaseNames {
  std::string error;
  std::string log;
};

// Creates the folder the file is to be in; throws std::runtime_error starting with
// "<names.error> <file>: " when it cannot.
void createFolderOf(const std::filesystem::path& file, const DatabaseNames& names);

// Runs open(). When open() throws an SqliteOpenError that
// blames the file itself, moves the file aside, says so in one log line and runs open() once
// more on a fresh file. Throws std::runtime_error naming the file when none can be had.
void openOrMoveAside(const std::filesystem::path& file, const DatabaseNames& names,
                     const std::function<void(const std::string&)>& log,
                     const std::function<void()>& open);

}  // namespace tf
