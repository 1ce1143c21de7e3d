#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "framework/core/manager.h"

namespace dravok {

// The branching points that the player has reached, as (main, branch) pairs. The story asks about those of this
// playthrough to choose between variants of a scene; the timeline screen shows those of all playthroughs.
class GameLineManager : public Manager<GameLineManager> {
 public:
  using GameLine = std::pair<int, int>;

  // The main number of an ending, whose branch is the ending's number.
  static constexpr int kEndingLine = 100;

  static constexpr int AllEventCount = 17;
  static constexpr int AllEndCount = 10;

  // The story nodes that the timeline's map shows, which complete the collection: each main number's list in the order
  // in which TimeLineUI connects it. The story also opens (2, 20), (2, 23) and (2, 33), which the map leaves out,
  // and so does the count.
  static constexpr GameLine kMapStoryLines[] = {{2, 21}, {2, 31}, {2, 41}, {2, 51}, {2, 61}, {2, 22},
                                                {2, 32}, {2, 42}, {2, 52}, {2, 62}, {3, 21}, {4, 22},
                                                {4, 32}, {4, 21}, {6, 21}, {6, 22}, {8, 21}};
  static_assert(std::size(kMapStoryLines) == AllEventCount);

  // Both in the order reached.
  std::vector<GameLine> CurrentGameLineList;
  std::vector<GameLine> AllGameLineList;

  void OpenGameLine(int mainindex, int index);
  // Whether this playthrough has reached the node.
  bool ExitGameLine(int mainindex, int index) const;

  // The nodes of kMapStoryLines reached in any playthrough, so at most AllEventCount.
  int GetCompleteEventCount() const;
  int GetCompleteEndCount() const;
};

}  // namespace dravok
