/*
 * LoadXml finds and parses the text, and LoadConfigData turns its elements into records; an empty
 * optional is handed on, so a missing resource stays distinct from an empty table.
 */
#include "framework/xml/config_loader.h"

#include "engine/app/resources.h"

namespace dravok::ConfigLoader {

std::optional<XmlNodeList> LoadXml(const std::string& path) {
  LogInfo("读取配置路径" + path);
  // The .xml file is tried first, so it wins when both exist.
  for (const char* extension : {".xml", ".txt"}) {
    if (const auto text = resources::Read(path + extension)) return XmlNodeList(*text);
  }
  return std::nullopt;
}

std::optional<CfgData<Config>> LoadConfigData(const std::string& path) {
  const std::optional<XmlNodeList> nodes = LoadXml(path);
  if (!nodes) return std::nullopt;
  return CfgData<Config>(*nodes);
}

std::optional<CfgData<Config>> LoadConfig(const std::optional<Asset>& text) {
  if (!text) return std::nullopt;
  return CfgData<Config>(XmlNodeList(text->text));
}

}  // namespace dravok::ConfigLoader
