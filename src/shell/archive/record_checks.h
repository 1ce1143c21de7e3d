#pragma once

#include "shell/archive/records.h"

namespace dravok::archive {

// Throws DamagedArchive when a level archive names a chapter, memory layer, report, card or label that the game does
// not have. It is checked before anything is restored, so that a restore never stops half way.
void CheckPlayable(const SaveData& root);

}  // namespace dravok::archive
