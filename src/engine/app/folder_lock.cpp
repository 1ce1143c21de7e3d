#include "engine/app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace dravok {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  held_elsewhere_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Closing, not unlocking: a forked child that ends its copy of the engine leaves its parent's lock in place.
FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace dravok
