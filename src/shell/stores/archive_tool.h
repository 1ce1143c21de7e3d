#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/time/sequence.h"
#include "framework/core/singleton.h"
#include "framework/utils/type_name.h"
#include "shell/stores/store_cipher.h"
#include "shell/stores/store_files.h"

namespace dravok {

// An archive in plain JSON, which play does not use. It cannot read back what it writes: see the two loaders.
class ArchiveTool : public Singleton<ArchiveTool>, public StoreCipher {
 public:
  static constexpr const char* archivefile = "/archive.json";

  ArchiveTool();

  const std::filesystem::path archivepath;

  void WriteArchive(const nlohmann::ordered_json& data) const { store_files::Write(archivepath, data.dump()); }

  // The deciphered bytes of the file named after `T`; empty when there is none. Beware: it looks below `archivepath`
  // as if that were a folder.
  template <class T>
  std::string LoadData() const {
    return LoadNamed(TypeName(typeid(T)));
  }

  // Calls back `ac`, which must be given, with whether a text came and the text. Beware: it asks the web for
  // `archivefile`, which is no address.
  static Sequence GetSaveData(std::function<void(bool, const std::string&)> ac);

  static void DeletFile(const std::filesystem::path& path);

 private:
  static std::filesystem::path GetDataPath() { return store_files::Folder(); }
  std::string LoadNamed(const std::string& name) const;
};

}  // namespace dravok
