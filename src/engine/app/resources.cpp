/*
 * Keeps a map from template paths to builders, and the folder that the game's files are read from.
 * Template paths are only keys of the map, while a file path has to pass StaysInside before the
 * disk is touched. Reset empties the map, so templates are registered after it.
 */
#include "engine/app/resources.h"

#include <map>

#include "engine/app/files.h"

namespace dravok::resources {
namespace {

std::map<std::string, Builder> templates;
std::filesystem::path assets_folder;

// Paths can come from tables, which must not reach out of the assets.
bool StaysInside(const std::string& file) {
  // Normalised by its text alone: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and
  // is refused.
  const std::filesystem::path path = std::filesystem::path(file).lexically_normal();
  // An absolute path has to be refused too, since joining it to the assets folder would replace
  // that folder.
  return !path.empty() && path.is_relative() && *path.begin() != "..";
}

}  // namespace

void RegisterTemplate(std::string path, Builder builder) { templates[std::move(path)] = std::move(builder); }

bool HasTemplate(const std::string& path) { return templates.contains(path); }

std::vector<std::string> TemplatePaths() {
  std::vector<std::string> paths;
  for (const auto& entry : templates) paths.push_back(entry.first);
  return paths;
}

Handle<Node> Instantiate(const std::string& path, Handle<Node> parent) {
  const auto found = templates.find(path);
  if (found == templates.end()) return nullptr;
  // "UI/Row" gives "Row". Without a slash rfind gives npos, which wraps to 0 when 1 is added, so
  // the whole path is the name.
  return BuildNode(parent, path.substr(path.rfind('/') + 1), found->second);
}

std::optional<std::string> Read(const std::string& file) {
  return StaysInside(file) ? files::Read(assets_folder / file) : std::nullopt;
}

bool Exists(const std::string& file) {
  std::error_code ignored;
  return StaysInside(file) && std::filesystem::is_regular_file(assets_folder / file, ignored);
}

std::optional<std::uintmax_t> Size(const std::string& file) {
  std::error_code error;
  const std::filesystem::path path = assets_folder / file;
  if (!StaysInside(file) || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  // The size can still fail after the check above, as when the file goes away in between, and then
  // counts as nothing.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? std::nullopt : std::optional(size);
}

const std::filesystem::path& Folder() { return assets_folder; }

void Reset(std::filesystem::path folder) {
  templates.clear();
  assets_folder = std::move(folder);
}

}  // namespace dravok::resources
