/*
 * Stacks the resets and runs them latest first, so a singleton is destroyed before those that its
 * constructor made.
 */
#include "framework/core/singleton.h"

#include <vector>

namespace dravok {
namespace {

std::vector<void (*)()> resets;

}  // namespace

void OnSingletonsReset(void (*reset)()) { resets.push_back(reset); }

void ResetSingletons() {
  while (!resets.empty()) {
    const auto reset = resets.back();
    resets.pop_back();
    reset();
  }
}

}  // namespace dravok
