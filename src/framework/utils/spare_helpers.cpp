/*
 * Gives the time in whole seconds, distinct random integers and the player's id.
 */
#include "framework/utils/spare_helpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>

#include "engine/core/random.h"
#include "framework/core/host.h"

namespace dravok {

std::int64_t CommonMethod::GetTimeStamp() {
  return std::chrono::round<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::map<int, int> CommonMethod::GetHashtableRandomNum(int num, int min, int max) {
  // With too small a range the loop below would never end. The subtraction is done in 64 bits,
  // since max - min can overflow an int.
  if (num > std::max<std::int64_t>(std::int64_t{max} - min, 0)) {
    throw std::invalid_argument(fmt::format("there are no {} different integers from {} up to {}", num, min, max));
  }
  std::map<int, int> by_attempt;
  std::set<int> drawn;
  for (int attempt = 0; std::ssize(drawn) < num; ++attempt) {
    const int value = random::Range(min, max);
    // A duplicate uses up its attempt, so the keys can have gaps: drawing 5, 5, 7 gives 0: 5 and
    // 2: 7.
    if (drawn.insert(value).second) by_attempt[attempt] = value;
  }
  return by_attempt;
}

std::string GameUtilsEx::playerid() {
  const Handle<Host> host = Host::Current();
  return host && host->OnGameStore() ? host->userid : "test";
}

}  // namespace dravok
