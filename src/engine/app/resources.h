#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/scenes.h"

// What the game loads by path: templates, which are builders, and the files of the assets folder.
namespace dravok::resources {

// The builder is given the template's own node.
void RegisterTemplate(std::string path, Builder builder);
bool HasTemplate(const std::string& path);
std::vector<std::string> TemplatePaths();
// A new node named after the path's last part, at the top level when `parent` is empty; empty for an unknown path.
Handle<Node> Instantiate(const std::string& path, Handle<Node> parent = nullptr);

// `file` has its extension: "Config/TaskCfg.txt". Nothing for a missing file or one outside the assets folder.
std::optional<std::string> Read(const std::string& file);
bool Exists(const std::string& file);
// The size of a regular file, to refuse one before it is read; nothing as for Read.
std::optional<std::uintmax_t> Size(const std::string& file);
const std::filesystem::path& Folder();

// For the engine.
void Reset(std::filesystem::path folder);

}  // namespace dravok::resources
