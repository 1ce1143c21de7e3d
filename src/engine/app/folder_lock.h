#pragma once

#include <filesystem>
#include <string>

namespace dravok {

// Keeps a folder to one copy of the game at a time, by a lock on a file inside it, which works in any folder that the
// game can write, also one that may not be listed. The lock lasts while the object does, and ends with the process
// however that ends; a forked process shares it with its parent. The file stays, for a copy that starts later to lock.
class FolderLock {
 public:
  static constexpr std::string_view kFile = "Dravok.lock";

  // Tries once and never waits.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Whether another process holds the folder.
  bool HeldElsewhere() const { return held_elsewhere_; }
  // Why the folder could not be locked at all, or nothing when it is locked, by this copy or another.
  const std::string& Failure() const { return failure_; }

 private:
  int fd_ = -1;
  bool held_elsewhere_ = false;
  std::string failure_;
};

}  // namespace dravok
