#pragma once

#include <chrono>
#include <filesystem>

namespace tf {

// Moves a damaged database out of the way as "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC), taking
// its -wal, -shm and -journal files along under the new name so that SQLite still pairs them
// if someone wants to rescue the data. An earlier copy of the same second is never
// overwritten: the name then gets "-2", "-3", ... Returns the new path of the database.
// Throws std::filesystem::filesystem_error if a file cannot be moved.
std::filesystem::path moveAside(const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now);

}  // namespace tf
