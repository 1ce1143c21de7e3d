#pragma once

#include <optional>
#include <string>

#include "framework/resources/asset.h"
#include "framework/xml/cfg_data.h"

// Reads XML tables from the game's resources. Each gives nothing for a missing resource, and throws
// std::invalid_argument for a malformed one.
namespace dravok::ConfigLoader {

// `path` has no extension: the file's is ".xml", or ".txt" as for any text.
std::optional<XmlNodeList> LoadXml(const std::string& path);
std::optional<CfgData<Config>> LoadConfigData(const std::string& path);
std::optional<CfgData<Config>> LoadConfig(const std::optional<Asset>& text);

}  // namespace dravok::ConfigLoader
