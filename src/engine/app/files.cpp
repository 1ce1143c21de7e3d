#include "engine/app/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/log.h"

namespace dravok::files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
  File out = Open(path, "wb");
  return out && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1) &&
         std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0 && std::fclose(out.release()) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
  const File in = Open(file, "rb");
  if (!in) return std::nullopt;
  std::string bytes;
  char block[16384];
  while (const std::size_t count = std::fread(block, 1, sizeof block, in.get())) bytes.append(block, count);
  if (std::ferror(in.get())) return std::nullopt;
  return bytes;
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path beside = file.string() + ".new";
  if (!WriteAndSync(beside, bytes) || std::rename(beside.c_str(), file.c_str()) != 0) {
    LogError(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
    std::remove(beside.c_str());
    return false;
  }
  // The new name lasts through a power cut only once its folder is synced too.
  if (const File folder = Open(file.parent_path(), "r")) fsync(fileno(folder.get()));
  return true;
}

void SetAside(const std::filesystem::path& file, std::string_view reason) {
  const std::string kept = file.string() + ".damaged";
  const bool moved = std::rename(file.c_str(), kept.c_str()) == 0;
  LogError(
      fmt::format("cannot use {}: {}; {} {}", file.string(), reason, moved ? "kept as" : "cannot keep it as", kept));
}

}  // namespace dravok::files
