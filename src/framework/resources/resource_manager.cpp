/*
 * Loads assets either straight from the resources or, for asynchronous loads when the host's
 * LoadAb is set, through reference-counted bundles. A bundle load goes from the asset path to the
 * bundle name, joins the waiting callbacks in m_LoadRequests, opens the file, and then brings in
 * the dependencies that the manifest lists. Init has to read that manifest first, or bundles come
 * in without their dependencies. A bundle enters m_LoadedAssetBundles before its dependencies do,
 * so being in that table does not mean being complete; Loaded tests for that.
 */
#include "framework/resources/resource_manager.h"

#include <fmt/format.h>

#include "engine/app/resources.h"
#include "engine/core/log.h"
#include "engine/time/timed_work.h"
#include "framework/core/host.h"
#include "framework/utils/parsing.h"

namespace dravok {
namespace {

bool UsesBundles() { return Host::Current() && Host::Current()->LoadAb; }
// Without a slash, rfind yields npos, and npos + 1 wraps to 0, so the whole path is the name.
// "Item/ClueItem" gives "ClueItem".
std::string AssetName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

Sequence ResourceManager::Init(Handle<Component> host) {
  if (UsesBundles()) {
    LogInfo("从ab包中加载");
    m_BaseDownloadingURL = ResConst::GetRelativePath();
    ReadManifest();
  }
  return Manager::Init(host);
}

void ResourceManager::ReadManifest() {
  // This load skips the dependency step, which would need the manifest that is only now being
  // read.
  const AssetBundle* bundle = LoadBundleSync(ResConst::manifastName);
  const std::optional<Asset> manifest = bundle ? bundle->Load("Manifest") : std::nullopt;
  if (!manifest) return LogError("the manifest of the asset bundles cannot be read");
  m_AssetBundleManifest.emplace();
  m_AllManifest.clear();
  for (const std::string& line : Split(manifest->text, '\n')) {
    if (IsBlank(line)) continue;
    // The line "a.ab b.ab c.ab" makes a.ab depend on b.ab and c.ab. The names must have the form
    // that BundleName yields, since both serve as keys to the same tables.
    const std::vector<std::string> names = Split(Trim(line), ' ');
    m_AllManifest.push_back(names.front());
    (*m_AssetBundleManifest)[names.front()].assign(names.begin() + 1, names.end());
  }
}

// The first match wins, in the order template, text, picture, sound. The path carries no
// extension. A text is read here, while a picture or sound is only checked for existence. Bundles
// are not consulted, whatever the host's setting.
std::optional<Asset> ResourceManager::LoadPrefabSync(const std::string& assetPath) {
  if (resources::HasTemplate(assetPath)) return Asset{Asset::Kind::kTemplate, assetPath};
  if (auto text = resources::Read(assetPath + ".txt")) return Asset{Asset::Kind::kText, assetPath, std::move(*text)};
  if (resources::Exists(assetPath + ".svg")) return Asset{Asset::Kind::kPicture, assetPath};
  if (resources::Exists(assetPath + ".wav")) return Asset{Asset::Kind::kSound, assetPath};
  return std::nullopt;
}

Handle<Node> ResourceManager::AllocObjectSync(const std::string& assetPath, Handle<Node> parent) {
  const Handle<Node> copy = resources::Instantiate(assetPath, parent);
  if (!copy) LogError("生成对象为空" + assetPath + " " + AssetName(assetPath));
  return copy;
}

void ResourceManager::LoadPrefabAsync(const std::string& assetPath, AssetCallback callback) {
  LoadPrefabAsync(assetPath, AssetName(assetPath), std::move(callback));
}

void ResourceManager::LoadPrefabAsync(const std::string& abName, const std::string& assetNames,
                                      AssetCallback callback) {
  // Calling an empty std::function throws, so an empty callback becomes one that does nothing.
  if (!callback) callback = [](const std::optional<Asset>&) {};
  if (!UsesBundles()) return CallAfter(Instance(), 0, [=] { callback(LoadPrefabSync(abName)); });

  LogInfo("加载数据" + ResConst::ASSETS_LOAD_PREFIX + abName);
  const std::string name = ResConst::BundleName(abName);
  // LoadBundleAsync answers on failure too, and so the table is searched again inside.
  Instance()->LoadBundleAsync(name, [=] {
    const auto& loaded = Instance()->m_LoadedAssetBundles;
    const std::optional<Asset> asset =
        loaded.contains(name) ? loaded.at(name).m_AssetBundle.Load(assetNames) : std::nullopt;
    // A loaded bundle answers within the call itself. The extra deferral keeps the callback out of
    // the caller's stack in that case as well. The asset was copied beforehand, so unloading the
    // bundle in between does no harm.
    CallAfter(Instance(), 0, [=] { callback(asset); });
  });
}

void ResourceManager::AllocObjectAsync(const std::string& assetPath, std::function<void(Handle<Node>)> callback) {
  LoadPrefabAsync(assetPath, [callback](const std::optional<Asset>& asset) {
    const Handle<Node> copy = asset ? asset->Instantiate() : nullptr;
    if (callback) callback(copy);
  });
}

Sequence ResourceManager::CheckPrefabAsync(std::string abName) {
  // Unset means no answer yet; after that it tells whether the asset was found. It is shared
  // because the callback may outlive this sequence.
  const auto found = std::make_shared<std::optional<bool>>();
  LoadPrefabAsync(abName, [found](const std::optional<Asset>& asset) { *found = asset.has_value(); });
  while (!found->has_value()) co_await NextFrame{};
  if (!**found) LogError("未找到资源" + abName);
}

AssetBundleInfo* ResourceManager::Loaded(const std::string& name) {
  if (name.empty()) LogError("ab name error");
  if (!m_LoadedAssetBundles.contains(name)) return nullptr;
  // Only direct dependencies are tested. A bundle in the table still yields null while one of them
  // is absent.
  for (const std::string& dependency : m_Dependencies[name]) {
    if (!m_LoadedAssetBundles.contains(dependency)) return nullptr;
  }
  return &m_LoadedAssetBundles.at(name);
}

const AssetBundle* ResourceManager::LoadBundleSync(const std::string& name) {
  // Also one whose dependencies are still on their way: two bundles may depend on each other.
  if (!m_LoadedAssetBundles.contains(name)) {
    std::optional<AssetBundle> bundle = AssetBundle::Open(name);
    if (!bundle) return nullptr;
    // With A and B depending on each other, loading A stores A with count 1, then B with count 1,
    // and B finds A in the table and raises it to 2. If A were stored after its dependencies, the
    // recursion would not end.
    m_LoadedAssetBundles.emplace(name, AssetBundleInfo{std::move(*bundle), 1});
    if (name != ResConst::manifastName) LoadDependenciesSync(name);
  }
  return &m_LoadedAssetBundles.at(name).m_AssetBundle;
}

void ResourceManager::LoadDependenciesSync(const std::string& name) {
  if (!m_AssetBundleManifest) return LogError("initialise the manifest of the asset bundles before loading " + name);
  // The loop walks the stored list itself. The recursion adds other keys to m_Dependencies, which
  // leaves references into a std::map valid.
  for (const std::string& dependency : m_Dependencies[name] = (*m_AssetBundleManifest)[name]) {
    // A bundle that is loaded here starts with count 1, which stands for this dependency, so it
    // needs no further hold.
    if (!Hold(dependency)) LoadBundleSync(dependency);
  }
}

bool ResourceManager::Hold(const std::string& name) {
  const auto loaded = m_LoadedAssetBundles.find(name);
  if (loaded == m_LoadedAssetBundles.end()) return false;
  ++loaded->second.m_ReferencedCount;
  return true;
}

void ResourceManager::LoadBundleAsync(const std::string& name, Action done) {
  // An asset load of a complete bundle takes no reference, so the count does not tell how many
  // assets were loaded from it.
  if (Loaded(name)) return done();
  std::vector<Action>& waiting = m_LoadRequests[name];
  waiting.push_back(std::move(done));
  // Only the first request for a name starts the work; later ones wait for its answer.
  if (waiting.size() > 1) return;

  const Action answer = [this, name] {
    // The list leaves the table before its callbacks run, so a callback that asks for the same
    // bundle starts a new request instead of growing the list being walked.
    const auto request = m_LoadRequests.extract(name);
    for (const Action& callback : request.mapped()) RunGuarded(callback);
  };
  CallAfter(this, 0, [this, name, answer] {
    // The work runs after the request was made, and a synchronous load may have stored the bundle
    // in the meantime.
    if (m_LoadedAssetBundles.contains(name)) {
      LogInfo("异步加载被同步加载打断,直接获取读取同步加载的资源 " + name);
      return answer();
    }
    std::optional<AssetBundle> bundle = AssetBundle::Open(name);
    if (!bundle) return answer();
    m_LoadedAssetBundles.emplace(name, AssetBundleInfo{std::move(*bundle), 1});
    LoadDependenciesAsync(name, answer);
  });
}

void ResourceManager::LoadDependenciesAsync(const std::string& name, Action done) {
  if (!m_AssetBundleManifest) return done();
  const std::vector<std::string> names = m_Dependencies[name] = (*m_AssetBundleManifest)[name];
  // One more than there are, so that `done` waits for the end of the loop.
  const Action count_down = [left = std::make_shared<std::size_t>(names.size() + 1), done] {
    // With two dependencies, one of them loaded, the count starts at 3, falls to 2 in the loop and
    // to 1 after it, and reaches 0 when the other one answers.
    if (--*left == 0) done();
  };
  for (const std::string& dependency : names) {
    if (m_LoadRequests.contains(dependency)) {
      // A load that is under way is not waited for: two bundles may depend on each other.
      m_LoadRequests.at(dependency).push_back([this, dependency] { Hold(dependency); });
      // The reference is taken later, when the pending load answers, and Hold does nothing if that
      // load failed.
      count_down();
    } else if (Loaded(dependency)) {
      Hold(dependency);
      count_down();
    } else {
      // This answers even if the file is missing, so a lost dependency does not keep the parent
      // waiting.
      LoadBundleAsync(dependency, count_down);
    }
  }
  count_down();
}

void ResourceManager::UnloadAssetBundle(const std::string& abName, bool /*isThorough*/) {
  if (UsesBundles()) Instance()->ReleaseBundle(ResConst::BundleName(abName));
}

void ResourceManager::ReleaseBundle(const std::string& name) {
  AssetBundleInfo* bundle = Loaded(name);
  // The count drops before the request test, so a bundle with an open request loses a reference
  // but stays in the table.
  if (!bundle || --bundle->m_ReferencedCount > 0 || m_LoadRequests.contains(name)) return;
  m_LoadedAssetBundles.erase(name);
  // Loaded has made sure of an entry for this name, so there is a list to extract. Both tables
  // forget the bundle before the recursion, and a cycle that leads back here finds nothing to
  // release.
  const auto dependencies = m_Dependencies.extract(name);
  for (const std::string& dependency : dependencies.mapped()) ReleaseBundle(dependency);
}

void ResourceManager::UnloadAllAssetBundles(bool isThorough) {
  std::erase_if(Instance()->m_LoadedAssetBundles, [isThorough](const auto& entry) {
    const auto& [name, bundle] = entry;
    // The manifest bundle stays even in a thorough unload.
    if (name == ResConst::manifastName) return false;
    const bool kept = !isThorough && bundle.m_ReferencedCount > 0;
    LogInfo(kept ? fmt::format("{}引用数{}", name, bundle.m_ReferencedCount) : "卸载了" + name);
    return !kept;
  });
}

}  // namespace dravok
