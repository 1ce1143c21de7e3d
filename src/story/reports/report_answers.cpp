/*
 * Looks up a report answer by its id and runs the steps listed for it. The steps open timeline
 * nodes, show banners and change San, and some are wrapped in IfNode so that they depend on the
 * timeline. The table is built on the first lookup and kept for later ones; an id without an entry
 * does nothing.
 */
#include "story/reports/report_answers.h"

#include <map>

#include "shell/state/game_manager.h"
#include "story/events/event_steps.h"

namespace dravok {
namespace {

using namespace events;

// The main number of the timeline nodes that record the psychological tests.
constexpr int kTestLine = 1000;

// The lambda keeps only `change` and fetches GameManager when the step runs, not when the table is
// built. The change is added to the current San without a limit, so running the same answer twice
// counts twice.
Step Sanity(float change) {
  return Do([=] { GameManager::Instance()->San += change; });
}

const std::map<int, Steps>& Consequences() {
  static const std::map<int, Steps> table{
      {2006, {OpenNode(2, 23), Banner("2-2")}},
      {2007, {OpenNode(2, 23), Banner("2-2")}},
      {2014, {IfNode(2, 21, {OpenNode(2, 31), Banner("2-3")})}},
      {3006, {IfNode(2, 41, {OpenNode(2, 51), Banner("2-5")})}},
      {3007, {IfNode(2, 23, {OpenNode(2, 33), Banner("2-3")})}},

      // The first test.
      {2020, {Sanity(10), OpenNode(kTestLine, 101), Banner("N-1")}},
      {2021, {Sanity(-10), OpenNode(kTestLine, 201), Banner("N-2")}},
      {2022, {IfNode(2, 22, {OpenNode(2, 32), Banner("2-3")}), Sanity(-20), OpenNode(kTestLine, 301), Banner("N-3")}},
      // The second.
      {3032, {IfNode(2, 32, {OpenNode(2, 42), Banner("2-4")}), Sanity(-10), OpenNode(kTestLine, 302), Banner("N-3")}},
      {3033, {Sanity(10), OpenNode(kTestLine, 102), Banner("N-1")}},
      {3034, {Sanity(-20), OpenNode(kTestLine, 202), Banner("N-2")}},
      // The third.
      {4013, {Sanity(-20), OpenNode(kTestLine, 303), Banner("N-2")}},
      {4014, {IfNode(2, 42, {OpenNode(2, 52), Banner("2-5")}), Sanity(-10), OpenNode(kTestLine, 203), Banner("N-3")}},
      {4015, {Sanity(10), OpenNode(kTestLine, 103), Banner("N-1")}},
      // The last.
      {8043, {Sanity(10)}},
      {8044, {Sanity(-10)}},
      {8046, {Sanity(10)}},
      {8047, {Sanity(-10)}},
      {8051, {Sanity(10)}},
      {8052, {Sanity(-10)}},
  };
  return table;
}

}  // namespace

void ApplyReportAnswer(int answer) {
  if (const auto found = Consequences().find(answer); found != Consequences().end()) Run(found->second, answer);
}

}  // namespace dravok
