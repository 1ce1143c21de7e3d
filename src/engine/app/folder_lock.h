#pragma once

#include <filesystem>

namespace dravok {

// Keeps a folder to one copy of the game at a time. The lock lasts while the object does, and ends with the process
// however that ends; a forked process shares it with its parent.
class FolderLock {
 public:
  // Tries once and never waits.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Whether another process holds the folder. A file system that cannot lock counts as nobody else's.
  bool HeldElsewhere() const { return held_elsewhere_; }

 private:
  int fd_ = -1;
  bool held_elsewhere_ = false;
};

}  // namespace dravok
