#include "framework/config/config_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/app/resources.h"
#include "framework/resources/resource_manager.h"

namespace dravok {

std::string ConfigManager::ReadTable(std::string_view table) {
  const std::string path = fmt::format("{}{}", RESOURCE_BASE_PATH, table);
  // Read whole, a table of a gigabyte would take seconds and gigabytes before its first fault.
  if (const auto size = resources::Size(path + ".txt"); size > kTableLimit) {
    throw std::runtime_error(
        fmt::format("the table {} has {} bytes, more than the {} that a table may have", table, *size, kTableLimit));
  }
  std::optional<Asset> asset = ResourceManager::LoadPrefabSync(path);
  if (!asset) throw std::runtime_error(fmt::format("the table {} is missing", table));
  return std::move(asset->text);
}

}  // namespace dravok
