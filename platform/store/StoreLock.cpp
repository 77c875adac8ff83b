#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tf {

StoreLock::StoreLock(const std::filesystem::path& file) {
  std::filesystem::path lockFile = file;
  lockFile += ".lock";
  // Close-on-exec: a program the game starts must not keep the store locked after it quits.
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file made earlier still locks when the folder has become read-only since; the
  // store itself then says what it cannot do.
  if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  const std::string prefix = "Store: the save file " + file.string();
  if (fd_ < 0) {
    throw std::runtime_error(prefix + " cannot be locked (" + lockFile.string() + ": " +
                             std::strerror(errno) + ")");
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      throw std::runtime_error(prefix + " is in use by another copy of the game; close that one first");
    }
    throw std::runtime_error(prefix + " cannot be locked: " + std::strerror(error));
  }
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tf
