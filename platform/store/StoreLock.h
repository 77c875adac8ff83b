#pragma once

#include <filesystem>

namespace tf {

// Keeps a second copy of the game away from a save file while one is using it. Each copy
// reads the store once and then writes back from memory, so two of them would each save
// their own coin balance over the other's. The lock is an advisory lock on "<file>.lock",
// released by the system when the process ends, however it ends.
class StoreLock {
 public:
  // Throws std::runtime_error naming the file when another process holds it.
  explicit StoreLock(const std::filesystem::path& file);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace tf
