#pragma once

#include <string>
#include <string_view>

#include "shell/archive/records.h"

// The innermost layer of an archive: a root record as compact JSON, with its members in their declared order.
namespace dravok::archive {

std::string ToJson(const SaveData& root);
std::string ToJson(const SaveGameData& root);

// Unknown members are skipped, missing ones keep their initial values, and a null list reads as an empty one.
// Throws DamagedArchive for text that is not JSON and for a value of the wrong type.
void FromJson(std::string_view text, SaveData& root);
void FromJson(std::string_view text, SaveGameData& root);

}  // namespace dravok::archive
