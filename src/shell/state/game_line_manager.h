#pragma once

#include <utility>
#include <vector>

#include "framework/core/manager.h"

namespace dravok {

// The branching points that the player has reached, as (main, branch) pairs. The story asks about those of this
// playthrough to choose between variants of a scene; the timeline screen shows those of all playthroughs.
class GameLineManager : public Manager<GameLineManager> {
 public:
  using GameLine = std::pair<int, int>;

  // A story node has the main number of its part of the story, 2 to 8.
  static constexpr int kFirstStoryLine = 2;
  static constexpr int kLastStoryLine = 8;
  // The main number of an ending, whose branch is the ending's number.
  static constexpr int kEndingLine = 100;
  // The main number of a report's result, whose branch is the result's code.
  static constexpr int kReportLine = 1000;

  // The story nodes that complete the collection.
  static constexpr int AllEventCount = 17;
  static constexpr int AllEndCount = 10;

  // Both in the order reached.
  std::vector<GameLine> CurrentGameLineList;
  std::vector<GameLine> AllGameLineList;

  void OpenGameLine(int mainindex, int index);
  // Whether this playthrough has reached the node.
  bool ExitGameLine(int mainindex, int index) const;

  // The story nodes reached in any playthrough: neither the endings nor the reports' results, which the timeline does
  // not show as events.
  int GetCompleteEventCount() const;
  int GetCompleteEndCount() const;
};

}  // namespace dravok
