#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/resources/asset.h"

namespace dravok {

// Where bundles lie and how they are named.
namespace ResConst {

inline const std::string ASSETS_LOAD_PREFIX = "assets.resources.";
inline const std::string ExtName = ".ab";
inline const std::string manifastName = "AssetBundles";

// The folder of the bundle files, with its closing slash.
std::string DataPath();
std::string GetRelativePath();
// "Item/ClueItem" lives in "assets.resources.item.clueitem.ab".
std::string BundleName(const std::string& assetPath);

}  // namespace ResConst

// A zip file of assets. The entry "NAME.txt" is a text, and "NAME.template" holds the path of a registered template.
// The manifest bundle has the text "Manifest": a line for each bundle, with its name and then those that it depends on.
class AssetBundle {
 public:
  // Nothing when the file is missing or damaged.
  static std::optional<AssetBundle> Open(const std::string& name);

  std::optional<Asset> Load(const std::string& name) const;

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace dravok
