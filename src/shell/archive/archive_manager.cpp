/*
 * Moves the two root records between memory and their files. A load runs ReadStored, Unseal and
 * FromJson, and for the level archive CheckPlayable as well; a save captures a record and takes
 * the layers the other way into an atomic write. ReadRoot and WriteRoot turn exceptions into an
 * empty optional or false. NotSave gates SaveToJosn alone, so the game archive is written whatever
 * it says.
 */
#include "shell/archive/archive_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/registry/unit_item_manager.h"
#include "engine/app/engine.h"
#include "engine/app/files.h"
#include "engine/core/log.h"
#include "framework/debug/debug_ex.h"
#include "shell/archive/archive_file.h"
#include "shell/archive/damaged_archive.h"
#include "shell/archive/record_checks.h"
#include "shell/services/settings.h"

namespace dravok {
namespace {

template <class Root>
std::optional<Root> ReadRoot(const std::filesystem::path& file, const char* log_tag) {
  // One that is missing or cannot be opened counts as absent.
  const std::optional<std::string> bytes = files::ReadStored(file);
  if (!bytes) return std::nullopt;
  try {
    // A key of the wrong length throws std::invalid_argument, which ends in the second handler, so
    // the file is not set aside for it.
    const std::string json = archive::Unseal(*bytes, ArchiveManager::Encrypt());
    DebugEX::Log(log_tag, "\n", json);
    Root root;
    archive::FromJson(json, root);
    // A save that parses but names something the game does not have is thrown out here as damaged.
    // LoadGameLevelData also relies on this check for levelData having a value.
    if constexpr (std::same_as<Root, SaveData>) archive::CheckPlayable(root);
    return root;
  } catch (const DamagedArchive& damage) {
    // This handler has to come first: DamagedArchive is itself a std::exception, and behind the
    // general handler it would never be reached.
    files::SetAside(file, damage.what());
  } catch (const std::exception& error) {
    // The fault is not the file's, so it stays where it is.
    LogError(fmt::format("{} was not read: {}", file.string(), error.what()));
  }
  return std::nullopt;
}

// A capture that fails writes nothing and costs nothing else, as a write that fails.
template <class Capture>
bool WriteRoot(const std::filesystem::path& file, Capture capture) {
  try {
    return files::WriteAtomically(file, archive::Seal(archive::ToJson(capture()), ArchiveManager::Encrypt()));
  } catch (const std::exception& error) {
    LogError(fmt::format("{} was not written: {}", file.string(), error.what()));
    return false;
  }
}

}  // namespace

std::filesystem::path ArchiveManager::ArchivePath() { return Engine::Current().DataFolder() / "Archive.dat"; }

std::filesystem::path ArchiveManager::GameArchivePath() { return Engine::Current().DataFolder() / "GameArchive.dat"; }

const std::string& ArchiveManager::Encrypt() { return Settings::Current().archive_key; }

std::string ArchiveManager::RijndaelEncrypt(const std::string& pString, const std::string& pKey) {
  return archive::Encipher(pString, pKey);
}

std::string ArchiveManager::RijndaelDecrypt(const std::string& pString, const std::string& pKey) {
  return archive::Decipher(pString, pKey);
}

// This is a full load, so asking the question can itself set a damaged file aside.
bool ArchiveManager::ExistLevelArchieve() { return LoadArchive().has_value(); }

std::optional<SaveData> ArchiveManager::LoadArchive() {
  return ReadRoot<SaveData>(ArchivePath(), "读取到的全部数据是  关卡数据");
}

std::optional<SaveGameData> ArchiveManager::LoadGameArchive() {
  return ReadRoot<SaveGameData>(GameArchivePath(), "读取到的全部数据是   游戏通用数据");
}

void ArchiveManager::SaveToJosn() {
  if (NotSave) return;
  if (WriteRoot(ArchivePath(), GetSaveData)) DebugEX::Log("储存数据成功");
}

void ArchiveManager::SaveToJosnFormGameData() { WriteRoot(GameArchivePath(), GetSaveGameData); }

void ArchiveManager::SaveCheckpoint() {
  // SaveToJosn tests the gate itself, so it must be open before the call.
  NotSave = false;
  SaveToJosn();
  SaveToJosnFormGameData();
  NotSave = true;
}

void ArchiveManager::SaveOnLeaving() {
  const Handle<UnitItemManager> board = UnitItemManager::Instance();
  // Without a board, or with no cards on it, only the game archive is written. NotSave is left
  // alone here, so SaveToJosn may still decline.
  if (board && !board->ClueItemsDic.empty()) SaveToJosn();
  SaveToJosnFormGameData();
}

}  // namespace dravok
