#pragma once

#include <functional>

#include "engine/core/handle.h"

namespace dravok {

using Action = std::function<void()>;

// An action that does nothing once `owner` is gone: the safe way to hand a lambda that captures `this` to another
// object.
Action Owned(Owner owner, Action action);

// Runs `action`, if there is one. An exception ends only the action: it is logged and counted as a fault, and the
// result is false.
bool RunGuarded(const Action& action);

// Callbacks ended by an exception since the engine started.
int FaultCount();
void ResetFaultCount();

}  // namespace dravok
