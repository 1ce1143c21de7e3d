/*
 * Holds three fixed strings shown around the talk with R.
 */
#include "story/script/role_unlock.h"

namespace dravok::script {

const std::string kRoleName = "R";

const std::string kRoleUnlockTip = "有人正在你的笔记上写字";

const std::string kRoleUnlockHeading = "调查解锁: 私人笔记";

}  // namespace dravok::script
