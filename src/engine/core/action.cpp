/*
 * Wraps callbacks so that a vanished owner silences them and an exception ends no more than the
 * callback itself.
 */
#include "engine/core/action.h"

#include <string>

#include "engine/core/log.h"

namespace dravok {
namespace {

int faults = 0;

void CountFault(const std::string& what) {
  ++faults;
  LogError("fault: " + what);
}

}  // namespace

Action Owned(Owner owner, Action action) {
  return [owner = std::move(owner), action = std::move(action)] {
    // The owner is asked at each call, since it may go between the wrapping and the call.
    if (action && owner.Alive()) action();
  };
}

bool RunGuarded(const Action& action) {
  try {
    if (action) action();
    return true;
  } catch (const std::exception& error) {
    CountFault(error.what());
  } catch (...) {
    CountFault("unknown exception");
  }
  return false;
}

int FaultCount() { return faults; }
void ResetFaultCount() { faults = 0; }

}  // namespace dravok
