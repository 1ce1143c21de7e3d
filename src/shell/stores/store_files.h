#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The stores' file access. Unlike the game's own saves, they throw when it fails.
namespace dravok::store_files {

std::string Read(const std::filesystem::path& file);
// The old file stays until the new one is complete.
void Write(const std::filesystem::path& file, std::string_view bytes);
// "saves" in the data folder, made when it is missing.
std::filesystem::path Folder();

}  // namespace dravok::store_files
