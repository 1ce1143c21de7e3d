/*
 * Plays the game turn by turn, choosing from a fresh look at the screen and the state. Buttons
 * that want a press come first, then an open report, then the first goal that is due. A failed
 * action is not fatal: its message is kept and the next free turn shuffles the board instead.
 * Chance comes from a seeded generator.
 */
#include "drive/finisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "drive/answers.h"
#include "drive/verbs.h"
#include "engine/time/clock.h"
#include "story/memory/memory_swaps.h"
#include "story/reports/report_questions.h"

namespace dravok::drive {
namespace {

constexpr float kPatienceSeconds = 4;
// Far longer than any chapter takes with all its setbacks.
constexpr double kLongestStandstillSeconds = 1500;

// What is pressed wherever it shows, the most urgent first. Windows are closed last: a goal opens its own again.
constexpr const char* kUrgent[] = {"@Yes",
                                   "@Entries/*+继续游戏",
                                   "@Entries/*+新游戏",
                                   "@Entries/*+开始游戏",
                                   "@Entries/*+返回",
                                   "@Next",
                                   "@Skip",
                                   "@Windows/*/Start",
                                   "@Left",
                                   "@Done",
                                   "@Touch",
                                   "@Yes1",
                                   "@Enquire",
                                   "@Reply1",
                                   "@Close"};

bool Has(const auto& list, const auto& member) { return std::ranges::find(list, member) != list.end(); }

// Every mark must hold: "c12 !l3" needs card 12 present and label 3 absent. A mark that starts
// with neither c nor l is looked up among the flags, and an empty condition holds.
bool Holds(const std::string& condition, const GameState& state) {
  std::istringstream marks(condition);
  for (std::string mark; marks >> mark;) {
    const bool absent = mark.starts_with('!');
    // `absent` doubles as an index: it is 1 after a "!", and so skips it.
    const auto& ids = mark[absent] == 'c' ? state.cards : mark[absent] == 'l' ? state.labels : state.flags;
    if (Has(ids, std::stoi(mark.substr(absent + 1))) == absent) return false;
  }
  return true;
}

// A card also counts when its other memory face is there, so that a goal on the hidden face is
// still found due; Pursue then changes the layer.
bool OnBoard(int card, const GameState& state) {
  const bool door_open = Has(state.cards, 706) || Has(state.cards, 710) || Has(state.cards, 714);
  return Has(state.cards, card) || std::ranges::any_of(MemoryPairs(state.chapter, door_open), [&](MemoryPair faces) {
           return (faces.shallow == card && Has(state.cards, faces.deep)) ||
                  (faces.deep == card && Has(state.cards, faces.shallow));
         });
}

// The one link to cut or to draw next; empty when the card has just the goal's labels.
std::string NextLink(const Goal& goal, const GameState& state) {
  // A goal without labels leaves the card's links alone.
  if (goal.labels.empty()) return "";
  for (const auto& [card, label] : state.lines) {
    // Wrong links are cut before missing ones are drawn. For labels 3 and 5 with links to 3 and 4,
    // the first turn cuts 4 and the next links 5.
    if (card == goal.card && !Has(goal.labels, label)) return fmt::format("unlink {} {}", card, label);
  }
  for (const int label : goal.labels) {
    if (!Has(state.lines, std::pair(goal.card, label))) return fmt::format("link {} {}", goal.card, label);
  }
  return "";
}

// The first due goal in the list's order wins. One without steps is finished once its links are
// right, but one with steps stays due until its condition, card or labels no longer fit. Pursue
// compares the pointer by address, so goals must keep their place between calls.
const Goal* DueGoal(const GameState& state) {
  for (const Goal& goal : GoalsOf(state.chapter)) {
    if (OnBoard(goal.card, state) && Holds(goal.condition, state) &&
        std::ranges::all_of(goal.labels, [&](int label) { return Has(state.labels, label); }) &&
        !(goal.steps.empty() && NextLink(goal, state).empty())) {
      return &goal;
    }
  }
  return nullptr;
}

}  // namespace

Finisher::Finisher(Hand& hand, std::uint32_t seed) : player_(hand), dice_(seed) {
  player_.patience_seconds = kPatienceSeconds;
}

void Finisher::Finish(int chapter) {
  std::string setback = "none";
  bool thwarted = false;
  double since = clock::Now();
  // The wait is the loop's step, so it also runs after `continue` and gives the game time before
  // the next look.
  for (int reached = 0;; player_.hand.Wait(0.3f)) {
    const GameState state = ReadGameState();
    CheckSoundness(state);
    // An ending is done when its menu button shows. Otherwise a later chapter must also have a
    // goal due, which shows that its board is set up.
    if (state.ending ? Player::Find("@BackToMenu").has_value() : state.chapter > chapter && DueGoal(state)) return;
    // Each change of chapter restarts the standstill clock.
    if (std::exchange(reached, state.chapter) != state.chapter) since = clock::Now();
    if (clock::Now() - since > kLongestStandstillSeconds) {
      throw std::runtime_error(fmt::format("stuck; last setback: {}; {}", setback, StateAnswer().dump()));
    }
    try {
      if (AttendToScreen()) continue;
      // Clears the mark, so that one setback brings one rummage, unless that fails too.
      if (std::exchange(thwarted, false)) {
        Rummage();
      } else if (Player::Find("@Report/*")) {
        AnswerReport(state);
      } else if (const Goal* goal = DueGoal(state)) {
        Pursue(*goal, state);
      }
    } catch (const std::exception& error) {
      setback = error.what();
      thwarted = true;
    }
  }
}

bool Finisher::AttendToScreen() {
  // Going through the targets outermost puts their order above that of the screen: with @Yes and
  // @Close both showing, @Yes is tapped. Among controls that match one target, the last listed is
  // taken. There is one tap a turn, since it may change what shows.
  const std::vector<SeenControl> controls = SeeControls([](const SeenControl& seen) { return !seen.drag; });
  for (const char* target : kUrgent) {
    const auto is_it = [&](const SeenControl& seen) { return Matches(seen, target); };
    if (const auto found = std::ranges::find_if(controls.rbegin(), controls.rend(), is_it); found != controls.rend()) {
      player_.hand.Tap(found->at);
      return true;
    }
  }
  return false;
}

void Finisher::AnswerReport(const GameState& state) {
  for (const ReportQuestion& question : ReportQuestions()) {
    const auto shown = [&](int label) { return Has(state.labels, label); };
    // A question is tried only while all its labels are on the board.
    if (!std::ranges::all_of(question.labels, shown)) continue;
    // The first label is the question and the rest are answers: of 4 labels, Below(3) gives 0 to 2
    // and so index 1 to 3. There must be at least one answer, as Below(0) would divide by zero.
    const int answer = question.labels[1 + dice_.Below(static_cast<int>(question.labels.size()) - 1)];
    Play(fmt::format("move label:{} label:{}", answer, question.labels[0]));
    // An answer that is taken leaves the board; one still there counts as a setback.
    if (Has(ReadGameState().labels, answer)) throw std::runtime_error("the answer was not taken");
  }
}

void Finisher::Pursue(const Goal& goal, const GameState& state) {
  // Changing the layer takes the whole turn; the goal is still due at the next.
  if (goal.layer != Goal::kEither && goal.layer != state.memory) {
    return Play(goal.layer == Goal::kDeep ? "memory deep" : "memory shallow");
  }
  const std::string link = NextLink(goal, state);
  // The steps wait until no link is left to cut or draw.
  Play(link.empty() ? goal.steps : link);
  player_.AwaitQuiet();
  // Something lay in the way, or a hand could not reach its place.
  const GameState after = ReadGameState();
  // A changed link counts as progress even though the goal is still due, because a goal with
  // several links needs several turns.
  if (DueGoal(after) == &goal && after.lines == state.lines) throw std::runtime_error("no effect: " + goal.steps);
}

void Finisher::Play(const std::string& steps) {
  std::istringstream lines(steps);
  for (std::string line; std::getline(lines, line, ';');) {
    Command command(line);
    // Allows a trailing ";" and blank pieces between two.
    if (command.AtEnd()) continue;
    const Verb verb = Verbs().at(command.Word());
    verb(player_, command);
  }
}

// Brings the board back, or drags a few of its units to other places.
void Finisher::Rummage() {
  if (const auto reset = Player::Find("@GameMenu/Reset"); reset && dice_.OneIn(3)) return player_.hand.Tap(reset->at);
  for (int moves = 0; moves < 3; ++moves) {
    // Looked up again for each move, since the last drag may have shifted things. The target keeps
    // a fifth of the screen's size from every edge.
    const auto units = SeeControls([](const SeenControl& seen) { return seen.drag && (seen.card || seen.label); });
    if (!units.empty()) player_.hand.Drag(dice_.Pick(units).at, dice_.Pixel(0.2f));
  }
}

}  // namespace dravok::drive
