#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "shell/archive/records.h"

class ArchiveSaveData;

namespace dravok {

// The two saves. The level archive is a checkpoint of the chapter in play; the game archive holds what lasts across
// playthroughs. A save never destroys the one before it. A file whose content cannot be read is set aside, one that
// cannot be opened is left as it is, and either counts as absent. Nothing here throws.
class ArchiveManager {
 public:
  // While it is set, the level archive is not written. The story opens and shuts this gate.
  static inline bool NotSave = false;

  static std::filesystem::path ArchivePath();
  static std::filesystem::path GameArchivePath();

  // --- Files
  static const std::string& Encrypt();
  static std::string RijndaelEncrypt(const std::string& pString, const std::string& pKey);
  static std::string RijndaelDecrypt(const std::string& pString, const std::string& pKey);
  // Whether there is a level archive that can be continued from.
  static bool ExistLevelArchieve();
  static std::optional<SaveData> LoadArchive();
  static std::optional<SaveGameData> LoadGameArchive();

  // --- Saving
  // Writes the level archive, unless `NotSave` is set.
  static void SaveToJosn();
  // Writes the game archive.
  static void SaveToJosnFormGameData();
  // Both archives, for a player who leaves at a moment of their own choosing. A board without an event card cannot be
  // played on, so it keeps the earlier level archive.
  static void SaveOnLeaving();
  // Both archives, whatever `NotSave` says, and then no level archive until the story allows it again.
  static void SaveCheckpoint();

  static SaveData GetSaveData();
  static SaveGameData GetSaveGameData();
  static LevelData GetLevelData();
  static GameData GetGameData();

  // --- Restoring
  static void LoadGameData();
  // Rebuilds the saved chapter on the empty board. False when there is no archive to restore.
  static bool LoadGameLevelData();

  // --- The archive of messages, which play does not use
  static inline std::shared_ptr<ArchiveSaveData> archiveSaveData;
  // Writes `archiveSaveData` as plain JSON, and throws when it cannot. It is part of dravok_stores.
  static void SaveArchive();
  static void DoArchiveByItemData() {}
  static void _ClearSaveDataCache() {}
  static void DoArchiveByAlreadyEventData() {}
  static void DoArchiveLineData() {}
  static void DoArchiveCommonData() {}
};

}  // namespace dravok
