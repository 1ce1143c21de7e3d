#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dravok::files {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Writes beside the file, syncs and renames, so that the file is always either the old one or the new one. A failure
// logs an error, leaves the old file and returns false.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// Logs why a file cannot be used and renames it to "<name>.damaged", so that it is kept and counts as absent.
void SetAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace dravok::files
