#pragma once

#include <string>

// The wording around the talk with R. The talk itself is page 2 of the chat table.
namespace dravok::script {

extern const std::string kRoleName;           // Role 1.
extern const std::string kRoleUnlockTip;      // Under the progress bar, once it is full.
extern const std::string kRoleUnlockHeading;  // Over the progress bar, from the start: what is being unlocked.

}  // namespace dravok::script
