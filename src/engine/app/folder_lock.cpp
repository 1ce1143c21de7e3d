#include "engine/app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dravok {
namespace {

// Opened without following a link or waiting on a pipe, and only a regular file is kept. One that may only be read
// still locks.
int OpenLockFile(const std::filesystem::path& file, std::string& failure) {
  constexpr int kHow = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = open(file.c_str(), O_RDWR | kHow, 0666);
  if (fd < 0 && errno == EACCES) fd = open(file.c_str(), O_RDONLY | kHow, 0666);
  if (fd < 0) {
    failure = std::strerror(errno);
    return -1;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    failure = "it is not a regular file";
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  fd_ = OpenLockFile(folder / kFile, failure_);
  if (fd_ < 0 || flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) {
    held_elsewhere_ = true;
  } else {
    failure_ = std::strerror(errno);
  }
}

// Closing, not unlocking: a forked child that ends its copy of the engine leaves its parent's lock in place.
FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace dravok
