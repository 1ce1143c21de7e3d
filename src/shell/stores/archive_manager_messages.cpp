/*
 * Runs `DoArchiveByItemData` first, then writes the archive message as JSON, or `null` if there is
 * no message.
 */
#include "shell/archive/archive_manager.h"
#include "shell/stores/archive_messages.h"
#include "shell/stores/archive_tool.h"

namespace dravok {

void ArchiveManager::SaveArchive() {
  DoArchiveByItemData();
  ArchiveTool::Instance()->WriteArchive(archiveSaveData ? nlohmann::ordered_json(*archiveSaveData) : nullptr);
}

}  // namespace dravok
