/*
 * Wraps the engine's file calls so that a failed read or write becomes a runtime_error naming the
 * path, and locates the folder for the saves.
 */
#include "shell/stores/store_files.h"

#include <stdexcept>

#include "engine/app/engine.h"
#include "engine/app/files.h"
#include "engine/core/log.h"

namespace dravok::store_files {

std::string Read(const std::filesystem::path& file) {
  if (auto bytes = files::Read(file)) return std::move(*bytes);
  throw std::runtime_error("cannot read " + file.string());
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
  if (!files::WriteAtomically(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path Folder() {
  const std::filesystem::path folder = Engine::Current().DataFolder() / "saves";
  LogInfo("存档位置是" + folder.string());
  // Changes nothing when the folder exists, and throws filesystem_error when it cannot be made.
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace dravok::store_files
