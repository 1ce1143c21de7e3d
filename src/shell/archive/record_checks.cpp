#include "shell/archive/record_checks.h"

#include <fmt/format.h>

#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "shell/archive/damaged_archive.h"
#include "shell/state/game_manager.h"

namespace dravok::archive {
namespace {

// The fifth report is never saved as open.
constexpr int kLastSavedReport = 4;

void Expect(bool known, const char* what, int number) {
  if (!known) throw DamagedArchive(fmt::format("the game has no {} {}", what, number));
}

}  // namespace

void CheckPlayable(const SaveData& root) {
  if (!root.levelData) throw DamagedArchive("it holds no chapter");
  const LevelData& level = *root.levelData;
  Expect(level.Page >= 1 && level.Page <= GameManager::kChapterCount, "chapter", level.Page);
  Expect(level.Memory == 0 || level.Memory == 1, "memory layer", level.Memory);
  if (level.b_white) Expect(level.whiteindex >= 1 && level.whiteindex <= kLastSavedReport, "report", level.whiteindex);
  for (const ClueData& card : level.clueItems) {
    // A chip and the stone are made without a row, and a kind that is not known is not made at all.
    const bool needs_row = card.type >= ClueData::kPlain && card.type <= ClueData::kDial;
    if (needs_row) Expect(ConfigManager::CheckConfigByID<ClueItemCfg>(card.ID), "card", card.ID);
  }
  for (const LabelData& label : level.labelItems)
    Expect(ConfigManager::CheckConfigByID<LabelItemCfg>(label.ID), "label", label.ID);
}

}  // namespace dravok::archive
