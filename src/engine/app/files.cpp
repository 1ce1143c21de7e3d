#include "engine/app/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace dravok::files {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> left_alone;

fs::path Normal(const fs::path& path) {
  std::error_code ignored;
  fs::path normal = fs::absolute(path, ignored).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

bool IsLeftAlone(const fs::path& path) {
  const fs::path normal = Normal(path);
  return std::ranges::any_of(left_alone, [&](const fs::path& kept) {
    return std::mismatch(kept.begin(), kept.end(), normal.begin(), normal.end()).first == kept.end();
  });
}

// An open file descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  // Closes now, for the error that only closing can report.
  bool Close() { return close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// A regular file opened for reading, or why there is none. Opened without waiting, so that a pipe in its place does not
// hold the game up.
struct Opened {
  std::optional<Descriptor> file;
  std::uintmax_t size = 0;
  bool missing = false;
  std::string why;
};

Opened OpenToRead(const fs::path& path) {
  Opened opened;
  Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (fd.Get() < 0) {
    opened.missing = errno == ENOENT;
    opened.why = std::strerror(errno);
  } else if (fstat(fd.Get(), &status) != 0) {
    opened.why = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    opened.why = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
  } else {
    opened.size = static_cast<std::uintmax_t>(status.st_size);
    opened.file.emplace(fd.Release());
  }
  return opened;
}

// Up to one block more than `limit`, so that the caller can tell a file that is too long. False when reading fails.
bool ReadAll(const Descriptor& in, std::uintmax_t limit, std::string& bytes) {
  constexpr std::size_t kBlock = 16384;
  while (bytes.size() <= limit) {
    const std::size_t had = bytes.size();
    bytes.resize(had + kBlock);
    const ssize_t count = read(in.Get(), bytes.data() + had, kBlock);
    bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count == 0) return true;
    if (count < 0 && errno != EINTR) return false;
  }
  return true;
}

// What a write of a file is called beside it until its rename: the file's name, this and eight hexadecimal digits.
constexpr std::string_view kBeside = ".new.";
constexpr std::size_t kBesideDigits = 8;

bool IsBeside(std::string_view name, std::string_view file) {
  if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kBeside)) return false;
  const std::string_view digits = name.substr(file.size() + kBeside.size());
  return digits.size() == kBesideDigits && std::ranges::all_of(digits, [](char digit) {
           return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
         });
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

struct CloseListing {
  void operator()(DIR* listing) const { closedir(listing); }
};

// Created here and nowhere else: no link is followed and no file that is already there is opened.
Descriptor CreateBeside(const fs::path& file, fs::path& beside) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    beside = fmt::format("{}{}{:0{}x}", file.string(), kBeside, random(), kBesideDigits);
    Descriptor out(open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.Get() >= 0) return out;
    if (errno != EEXIST) break;
  }
  // Nothing of this name is ours to remove.
  beside.clear();
  return Descriptor(-1);
}

bool WriteBeside(const fs::path& file, fs::path& beside, std::string_view bytes) {
  Descriptor out = CreateBeside(file, beside);
  if (out.Get() < 0) return false;
  const bool written = WriteAll(out.Get(), bytes, write) && fsync(out.Get()) == 0 && out.Close();
  return written && std::rename(beside.c_str(), file.c_str()) == 0;
}

// Renames without replacing anything, even on a file system that cannot be asked not to replace.
bool MoveToFreeName(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  return link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes, Writer writer) {
  while (!bytes.empty()) {
    const ssize_t count = writer(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    // Nothing written of something is no progress, and asking again could go on for ever.
    if (count == 0) errno = EIO;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

std::optional<std::string> Read(const fs::path& file) {
  const Opened in = OpenToRead(file);
  std::string bytes;
  if (!in.file || !ReadAll(*in.file, std::numeric_limits<std::size_t>::max() / 2, bytes)) return {};
  return bytes;
}

std::optional<std::string> ReadStored(const fs::path& file) {
  Opened in = OpenToRead(file);
  if (in.missing) return std::nullopt;
  if (in.file) {
    std::string bytes;
    const bool read = in.size <= kStoredLimit && ReadAll(*in.file, kStoredLimit, bytes);
    if (read && bytes.size() <= kStoredLimit) return bytes;
    if (read || in.size > kStoredLimit) {
      SetAside(file, "it is larger than any file that the game stores");
      return std::nullopt;
    }
    in.why = std::strerror(errno);
  }
  LogError(fmt::format("cannot read {}: {}; it is left as it is and not written over", file.string(), in.why));
  LeaveAlone(file);
  return std::nullopt;
}

bool WriteAtomically(const fs::path& file, std::string_view bytes) {
  if (IsLeftAlone(file)) return false;
  // Something that is there and cannot be read may be a save that cannot be opened for now. It is not written over.
  if (const Opened there = OpenToRead(file); !there.file && !there.missing) {
    LogError(fmt::format("cannot write {}: {}; it is left as it is", file.string(), there.why));
    LeaveAlone(file);
    return false;
  }
  fs::path beside;
  if (!WriteBeside(file, beside, bytes)) {
    const int error = errno;
    LogError(fmt::format("cannot write {}: {}", file.string(), std::strerror(error)));
    if (!beside.empty()) unlink(beside.c_str());
    return false;
  }
  // The new name lasts through a power cut only once its folder is synced too.
  if (const Descriptor synced(open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); synced.Get() >= 0) {
    fsync(synced.Get());
  }
  return true;
}

void RemoveLeftovers(std::span<const fs::path> saves) {
  std::map<fs::path, std::vector<std::string>> names_by_folder;
  for (const fs::path& save : saves) {
    if (!IsLeftAlone(save)) names_by_folder[FolderOf(save)].push_back(save.filename().string());
  }
  for (const auto& [folder, names] : names_by_folder) {
    const std::unique_ptr<DIR, CloseListing> listing(opendir(folder.c_str()));
    if (!listing) {
      LogWarning(fmt::format("cannot look in {} for what writes that did not finish left there: {}", folder.string(),
                             std::strerror(errno)));
      continue;
    }
    // Each name is looked at and removed within the folder as it was opened, and a link is never followed.
    const int opened = dirfd(listing.get());
    while (const dirent* entry = readdir(listing.get())) {
      struct stat status {};
      if (std::ranges::none_of(names, [&](const std::string& name) { return IsBeside(entry->d_name, name); }) ||
          fstatat(opened, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
          !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))) {
        continue;
      }
      const fs::path leftover = folder / entry->d_name;
      if (unlinkat(opened, entry->d_name, 0) == 0) {
        LogWarning(fmt::format("removed {}, left by a write that did not finish", leftover.string()));
      } else {
        LogError(fmt::format("cannot remove {}, left by a write that did not finish: {}", leftover.string(),
                             std::strerror(errno)));
      }
    }
  }
}

void SetAside(const fs::path& file, std::string_view reason) {
  if (IsLeftAlone(file)) {
    LogError(fmt::format("cannot use {}: {}; it is left where it is", file.string(), reason));
    return;
  }
  constexpr int kNames = 1000;
  for (int name = 1; name <= kNames; ++name) {
    const std::string kept = name == 1 ? file.string() + ".damaged" : fmt::format("{}.{}.damaged", file.string(), name);
    if (MoveToFreeName(file, kept)) {
      LogError(fmt::format("cannot use {}: {}; kept as {}", file.string(), reason, kept));
      return;
    }
    if (errno != EEXIST) {
      LogError(fmt::format("cannot use {}: {}; cannot keep it as {}: {}; it is left where it is", file.string(), reason,
                           kept, std::strerror(errno)));
      // Written over, it would be lost.
      LeaveAlone(file);
      return;
    }
  }
  LogError(fmt::format("cannot use {}: {}; there are {} such files already, so it is left where it is", file.string(),
                       reason, kNames));
  LeaveAlone(file);
}

void LeaveAlone(const fs::path& path) { left_alone.push_back(Normal(path)); }

void Reset() { left_alone.clear(); }

}  // namespace dravok::files
