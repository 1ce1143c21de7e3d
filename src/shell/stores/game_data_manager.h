#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "framework/core/manager.h"
#include "shell/stores/xml_saver.h"

namespace dravok {

// Keeps enciphered messages by name, and fetches such files. Play only gives it its turn in the host's start-up;
// whoever calls anything else links dravok_stores. A name that could lead out of the save folder throws.
class GameDataManager : public Manager<GameDataManager> {
 public:
  using Path = std::filesystem::path;

  XmlSaver xs;
  std::string edition = "0.0.1";
  bool IsLoadingCloud = false;

  static Path GetDataPath() { return store_files::Folder(); }
  static Path FilePath() { return FileOf("save"); }
  static Path FileCloudLocalPath() { return FileOf("cloud"); }

  template <class Message>
  void Save(const Message& data, const std::string& name) const {
    CreateSaveFolder();
    xs.CreateXML(FileOf(name), data.SerializeAsString());
  }
  // Nothing when there is no such save.
  std::optional<std::string> Load(const std::string& name) const;
  std::optional<std::string> LoadByString(const std::string& name) const;
  static void Delete(const std::string& name);

  // Both replace the file only once the new one is complete. A failure ends the sequence with an exception.
  static Sequence DownLoadFile(std::string url, Path localPath);
  static Sequence CoverLoadFile(std::string context, Path localPath);

 private:
  static Path FileOf(const std::string& name);
  static void CreateSaveFolder();
  static void Replace(const Path& file, const std::string& bytes);
};

}  // namespace dravok
