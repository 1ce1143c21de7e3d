/*
 * Unpacks a whole zip into memory when a bundle is opened, so later lookups need neither the file
 * nor the archive. Open fills a map from entry name to contents, and Load answers from that map
 * alone. Opening is all or nothing: one entry that is too large or cannot be read in full drops
 * the bundle. BundleName gives the file name that goes with an asset path.
 */
#include "framework/resources/asset_bundle.h"

#include <zip.h>

#include <memory>

#include "engine/app/resources.h"
#include "framework/utils/parsing.h"

namespace dravok {
namespace {

// A damaged directory must not make the game ask for all its memory.
constexpr zip_uint64_t kLargestEntry = 64 << 20;

using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// The archive reads from `bytes`, which must outlive it.
Zip OpenZip(const std::string& bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
  // The archive takes over the source only when it opens, so after a failure the source still has
  // to be freed here.
  if (!zip) zip_source_free(source);
  return zip;
}

}  // namespace

std::string ResConst::DataPath() { return (resources::Folder() / manifastName / "").string(); }
std::string ResConst::GetRelativePath() { return "file://" + DataPath(); }

std::string ResConst::BundleName(const std::string& assetPath) {
  // The manifest bundle keeps its name as it is, without prefix, lower case or extension.
  if (assetPath == manifastName) return assetPath;
  std::string name = ASSETS_LOAD_PREFIX + assetPath;
  // The cast to unsigned char matters for non-ASCII bytes: a negative char is undefined input for
  // tolower.
  for (char& c : name) c = c == '/' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.ends_with(ExtName) ? name : name + ExtName;
}

std::optional<AssetBundle> AssetBundle::Open(const std::string& name) {
  const std::optional<std::string> bytes = resources::Read(ResConst::manifastName + "/" + name);
  if (!bytes) return std::nullopt;
  const Zip zip = OpenZip(*bytes);
  if (!zip) return std::nullopt;

  AssetBundle bundle;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
    zip_stat_t entry;
    // The size is tested before the resize below, which would otherwise allocate whatever the
    // directory claims.
    if (zip_stat_index(zip.get(), i, 0, &entry) != 0 || entry.size > kLargestEntry) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip.get(), i, 0), zip_fclose);
    std::string& contents = bundle.entries_[entry.name];
    contents.resize(entry.size);
    if (!file || zip_fread(file.get(), contents.data(), entry.size) != std::ssize(contents)) return std::nullopt;
  }
  return bundle;
}

std::optional<Asset> AssetBundle::Load(const std::string& name) const {
  // A text wins over a template of the same name.
  if (const auto text = entries_.find(name + ".txt"); text != entries_.end()) {
    return Asset{Asset::Kind::kText, name, text->second};
  }
  const auto entry = entries_.find(name + ".template");
  if (entry == entries_.end()) return std::nullopt;
  const std::string path(Trim(entry->second));
  return resources::HasTemplate(path) ? std::optional(Asset{Asset::Kind::kTemplate, path}) : std::nullopt;
}

}  // namespace dravok
