#include "framework/config/config_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/resources/resource_manager.h"

namespace dravok {

std::string ConfigManager::ReadTable(std::string_view table) {
  std::optional<Asset> asset = ResourceManager::LoadPrefabSync(fmt::format("{}{}", RESOURCE_BASE_PATH, table));
  if (!asset) throw std::runtime_error(fmt::format("the table {} is missing", table));
  return std::move(asset->text);
}

}  // namespace dravok
