/*
 * Loads assets from real zip bundles written to a data folder, then covers sprites, missing assets
 * and scene changes. Loading takes several frames, so a test asks, steps and then looks at the
 * answers and at the reference counts. A bundle holds a reference to what it depends on, and those
 * counts decide what an unload may take away.
 */
#include <fmt/format.h>
#include <zip.h>

#include "engine/app/files.h"
#include "engine/app/resources.h"
#include "framework/framework_test.h"
#include "framework/resources/atlas_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_manager.h"

namespace dravok {
namespace {

// The asset path Item/ClueItem leads to this bundle: the path in lower case with dots for slashes,
// between a fixed beginning and the ending.
constexpr char kCard[] = "assets.resources.item.clueitem.ab";
constexpr char kLabel[] = "assets.resources.item.labelitem.ab";
constexpr char kShared[] = "assets.resources.shared.ab";

// Real bundles: the card's and the label's both depend on a third.
class BundleTest : public FrameworkTest {
 protected:
  BundleTest() {
    resources::Reset(DataFolder());
    resources::RegisterTemplate("Card", [](Node&) {});
    std::filesystem::create_directory(ResConst::DataPath());
    // Each line of the manifest is a bundle followed by what it depends on. The card and the label
    // name the shared bundle, which stands alone on the last line.
    Zip("AssetBundles", "Manifest.txt", fmt::format("{0} {2}\n{1} {2}\n{2}\n", kCard, kLabel, kShared));
    Zip(kCard, "ClueItem.template", "Card\n");
    Zip(kLabel, "LabelItem.txt", "线索");
    Zip(kShared, "Shared.txt", "shared");
    // Has to be set before the set-up, which runs with this choice.
    host_->LoadAb = true;
    SetUpManager<ResourceManager>();
  }

  static void Zip(const std::string& bundle, const char* entry, const std::string& bytes) {
    zip_t* zip = zip_open((ResConst::DataPath() + bundle).c_str(), ZIP_CREATE, nullptr);
    // The source refers to the caller's bytes without copying them, and they are read when the
    // archive is closed, so they must live until then.
    zip_file_add(zip, entry, zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
  }
  void Ask(const std::string& path) {
    ResourceManager::LoadPrefabAsync(path,
                                     [this](const auto& asset) { answers_.push_back(asset ? asset->text : "none"); });
  }
  static int References(const std::string& bundle) {
    const auto& loaded = ResourceManager::Instance()->m_LoadedAssetBundles;
    // A bundle that is not loaded counts as 0, so a test can ask without checking first.
    return loaded.contains(bundle) ? loaded.at(bundle).m_ReferencedCount : 0;
  }

  std::vector<std::string> answers_;
};

TEST_F(BundleTest, RequestsShareOneLoadAndADependencyGoesWithItsLastUser) {
  Ask("Item/LabelItem");
  Ask("Item/LabelItem");
  Step(5);
  EXPECT_EQ(answers_, (std::vector<std::string>{"线索", "线索"}));
  // Two requests, but one load and one reference; both callbacks are still answered.
  EXPECT_EQ(References(kLabel), 1);

  Handle<Node> card;
  ResourceManager::AllocObjectAsync("Item/ClueItem", [&](Handle<Node> made) { card = made; });
  Step(5);
  EXPECT_TRUE(card);
  // Bundles still in use survive this call: the shared one keeps its two references, one for the
  // card and one for the label.
  ResourceManager::UnloadAllAssetBundles(false);
  EXPECT_EQ(References(kShared), 2);
  ResourceManager::UnloadAssetBundle("Item/ClueItem", false);
  EXPECT_EQ(References(kShared), 1);
  ResourceManager::UnloadAssetBundle("Item/LabelItem", false);
  EXPECT_EQ(ResourceManager::Instance()->m_LoadedAssetBundles.size(), 1u);
}

TEST_F(BundleTest, BundlesAskedForTogetherEachHoldTheirSharedDependency) {
  // Both requests are made before a frame passes, so the shared bundle is wanted twice while it is
  // not loaded yet. If the second user were not counted, unloading the card would take it from the
  // label.
  Ask("Item/ClueItem");
  Ask("Item/LabelItem");
  Step(5);
  ResourceManager::UnloadAssetBundle("Item/ClueItem", false);
  EXPECT_EQ(References(kShared), 1);
}

TEST_F(BundleTest, ASynchronousLoadOvertakesARequestAndHoldsItsDependencyOnce) {
  Ask("Item/LabelItem");
  // The label is loaded at once although a request for it is pending, and a second time on top. It
  // still has one reference and counts once towards the shared bundle, the card being the other
  // user. The pending request is answered exactly once.
  for (const char* bundle : {kLabel, kLabel, kCard}) EXPECT_TRUE(ResourceManager::Instance()->LoadBundleSync(bundle));
  Step(5);
  EXPECT_TRUE(Logged("异步加载被同步加载打断"));
  EXPECT_EQ(answers_, std::vector<std::string>{"线索"});
  EXPECT_EQ(References(kLabel), 1);
  EXPECT_EQ(References(kShared), 2);
}

TEST_F(BundleTest, AMissingOrDamagedBundleAnswersWithNothing) {
  const std::string file = ResConst::DataPath() + kLabel;
  // A zip archive keeps its directory at the end, so the first 40 bytes alone cannot be opened.
  files::WriteAtomically(file, files::Read(file)->substr(0, 40));
  Ask("Item/LabelItem");
  host_->StartSequence(ResourceManager::CheckPrefabAsync("Item/Absent"));
  Step(5);
  // The failed request still calls back, with nothing; a caller waiting for it is not left
  // hanging.
  EXPECT_EQ(answers_, std::vector<std::string>{"none"});
  EXPECT_TRUE(Logged("未找到资源Item/Absent"));
}

using ResourceTest = FrameworkTest;

TEST_F(ResourceTest, WhatIsMissingIsLoggedAndAnAtlasIsTriedAgain) {
  EXPECT_FALSE(ResourceManager::AllocObjectSync("Item/Absent"));
  EXPECT_TRUE(Logged("生成对象为空Item/Absent Absent"));
  EXPECT_FALSE(AtlasManager::GetSprite("Slides/tank"));
  EXPECT_TRUE(Logged("未找到图标Slides/tank"));

  resources::RegisterTemplate("Atlases/Slides", [](Node& node) {
    node.Add<Atlas>().sprites = {{"tank", {"Pictures/tank"}}};
  });
  // The earlier failure was not remembered: once the atlas can be loaded, the same request
  // succeeds.
  EXPECT_EQ(AtlasManager::GetSprite("Slides/tank").path, "Pictures/tank");
  EXPECT_FALSE(AtlasManager::GetSprite("Slides/well"));
  // Here the atlas exists and the sprite does not, so the message names the sprite alone, without
  // its atlas.
  EXPECT_TRUE(Logged("未找到图标well"));
}

TEST_F(ResourceTest, AMoveGoesByWayOfTheLoadingScene) {
  std::string seen;
  scenes::Register(2, "Load", [&](Node&) { seen += "loading "; });
  scenes::Register(3, "Far", [&](Node&) { seen += "far "; });
  // The callback comes last, after the loading scene and the target have both been built.
  LoadManager::Instance()->LoadScene("Far", nullptr, [&] { seen += "done"; });
  Wait(1);
  EXPECT_EQ(seen, "loading far done");
}

}  // namespace
}  // namespace dravok
