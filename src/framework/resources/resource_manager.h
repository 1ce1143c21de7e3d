#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/manager.h"
#include "framework/resources/asset_bundle.h"

namespace dravok {

struct AssetBundleInfo {
  AssetBundle m_AssetBundle;
  int m_ReferencedCount = 0;
};

// Loads templates, texts, pictures and sounds by path. The asynchronous loads answer in a later frame, and read from
// asset bundles when the host asks for that.
class ResourceManager : public Manager<ResourceManager> {
 public:
  using AssetCallback = std::function<void(const std::optional<Asset>&)>;

  std::string m_BaseDownloadingURL;
  std::vector<std::string> m_AllManifest;
  std::map<std::string, AssetBundleInfo> m_LoadedAssetBundles;

  Sequence Init(Handle<Component> host) override;

  static std::optional<Asset> LoadPrefabSync(const std::string& assetPath);
  static std::optional<Asset> LoadPrefabSync(const std::string& abName, const std::string& /*assetNames*/) {
    return LoadPrefabSync(abName);
  }
  // Logs an error and yields nothing for an unknown template.
  static Handle<Node> AllocObjectSync(const std::string& assetPath, Handle<Node> parent = nullptr);

  // `callback` may be empty.
  static void LoadPrefabAsync(const std::string& assetPath, AssetCallback callback);
  static void LoadPrefabAsync(const std::string& abName, const std::string& assetNames, AssetCallback callback);
  static void AllocObjectAsync(const std::string& assetPath, std::function<void(Handle<Node>)> callback);
  static Sequence CheckPrefabAsync(std::string abName);

  // By bundle name, with all that it depends on. Null when the file is missing or damaged; valid until it is unloaded.
  const AssetBundle* LoadBundleSync(const std::string& name);
  // Assets are copied out of their bundle, so there is nothing more for `isThorough` to destroy.
  static void UnloadAssetBundle(const std::string& abName, bool isThorough);
  // Without `isThorough`, only those that nothing refers to.
  static void UnloadAllAssetBundles(bool isThorough);

 private:
  using BundleLists = std::map<std::string, std::vector<std::string>>;

  // Null unless the bundle and all that it depends on are loaded.
  AssetBundleInfo* Loaded(const std::string& name);
  // Takes one more reference, if the bundle is there.
  bool Hold(const std::string& name);
  void ReadManifest();
  void LoadDependenciesSync(const std::string& name);
  void LoadBundleAsync(const std::string& name, Action done);
  void LoadDependenciesAsync(const std::string& name, Action done);
  void ReleaseBundle(const std::string& name);

  std::optional<BundleLists> m_AssetBundleManifest;
  BundleLists m_Dependencies;
  std::map<std::string, std::vector<Action>> m_LoadRequests;
};

}  // namespace dravok
