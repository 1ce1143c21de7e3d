#pragma once

#include "engine/core/action.h"

namespace dravok {

// Runs `action` after `seconds`, and never in the frame that asked. The call goes on while its owner is hidden.
void CallAfter(Owner owner, float seconds, Action action);
void CancelCalls(const Object* owner);

// Ends every tween and delayed call that belongs to `root` or to anything below it, as a pool must when it takes a
// node back.
void EndTimedWork(const Node& root);

}  // namespace dravok
