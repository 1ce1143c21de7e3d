/*
 * Records reached nodes in two lists, adding no pair twice, and works out both totals from the
 * list for all playthroughs at each call.
 */
#include "shell/state/game_line_manager.h"

#include <algorithm>

#include "shell/services/achievement_manager.h"

namespace dravok {
namespace {

bool Holds(const std::vector<GameLineManager::GameLine>& lines, GameLineManager::GameLine line) {
  return std::ranges::find(lines, line) != lines.end();
}

}  // namespace

void GameLineManager::OpenGameLine(int mainindex, int index) {
  const GameLine line{mainindex, index};
  if (!Holds(CurrentGameLineList, line)) CurrentGameLineList.push_back(line);
  if (!Holds(AllGameLineList, line)) AllGameLineList.push_back(line);
  // Tested on each call, also for a known node, so a full collection reports the achievement
  // again.
  if (GetCompleteEventCount() >= AllEventCount) AchievementManager::OnCompleteAchieve(achievement::kWholeTimeline);
}

bool GameLineManager::ExitGameLine(int mainindex, int index) const {
  return Holds(CurrentGameLineList, {mainindex, index});
}

int GameLineManager::GetCompleteEventCount() const {
  // Walks the map's nodes and not the reached ones, so an ending such as (100, 3) adds nothing.
  return static_cast<int>(
      std::ranges::count_if(kMapStoryLines, [this](const GameLine& line) { return Holds(AllGameLineList, line); }));
}

// With (2, 21), (100, 1) and (100, 4) reached, this gives 2.
int GameLineManager::GetCompleteEndCount() const {
  return static_cast<int>(std::ranges::count(AllGameLineList, kEndingLine, &GameLine::first));
}

}  // namespace dravok
