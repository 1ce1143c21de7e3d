#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dravok::files {

// Far above any file that the game stores: its saves and settings take a few kilobytes.
inline constexpr std::uintmax_t kStoredLimit = 16 << 20;

// Nothing when the file is missing or cannot be read. Only a regular file is read, and a pipe or a device in its place
// never blocks.
std::optional<std::string> Read(const std::filesystem::path& file);

// A file that the game writes and reads back. Nothing when it is missing, and also when it is there but cannot be read
// (no permission, a folder or a pipe in its place): that is logged, and the file is left alone until the engine starts
// again. One larger than `kStoredLimit` is set aside.
std::optional<std::string> ReadStored(const std::filesystem::path& file);

// Writes a new file beside the old one, under a name that nothing else has, syncs it and renames it, so that the file
// is always either the old one or the new one, and a link planted beside it is never followed. A failure logs an
// error, leaves the old file and returns false. A file that is left alone is not written, and gives false in silence,
// since why was said when it was left alone.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes what writes of the `saves` that were killed before their rename left beside them: the names that
// WriteAtomically gives them, where they are regular files or links, a link and not what it points to. Nothing else is
// touched, nor anything that is left alone. A folder that may not be listed is said so in one line. Only for a copy of
// the game that holds its data folder, since another copy's write may be under way there.
void RemoveLeftovers(std::span<const std::filesystem::path> saves);

// Logs why a file cannot be used and renames it to "<name>.damaged", or "<name>.2.damaged" and so on when that is
// taken, so that it is kept and counts as absent. A file that is left alone, or cannot be renamed, stays where it is
// and is left alone.
void SetAside(const std::filesystem::path& file, std::string_view reason);

// Writes all of `bytes` to `fd` with `writer`, which is `write` but for a test. False when a write fails or writes
// nothing, with errno saying why.
using Writer = ssize_t (*)(int fd, const void* bytes, std::size_t count);
bool WriteAll(int fd, std::string_view bytes, Writer writer);

// Nothing at `path` or below it is written, renamed or set aside until the engine starts again.
void LeaveAlone(const std::filesystem::path& path);
// Forgets what was left alone. The engine does it when it starts.
void Reset();

}  // namespace dravok::files
