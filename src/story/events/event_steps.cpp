/*
 * Builds the steps of the event tables as closures and runs them. A builder changes nothing in the
 * game when called: it captures its arguments, and the singletons are touched only when Run
 * reaches the step. Run hands each step the event id and stops at the first false, which comes
 * from Gate or from a branch that holds one; steps made with Do return true.
 */
#include "story/events/event_steps.h"

#include <algorithm>

#include "board/registry/unit_item_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/camera/camera_control.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "story/cuts/cut_ui.h"
#include "story/events/game_event.h"
#include "story/typing/take_item_ui.h"

namespace dravok::events {
namespace {

// The creators take the zero position to mean a free spawn slot, so the centre is given as one unit above it.
constexpr Vec3 kCentre{0, 1, 0};

UnitItemManager& Board() { return *UnitItemManager::Instance(); }
GameEvent& Story() { return *GameEvent::Instance(); }

Step ForEach(const Ids& ids, std::function<void(int)> act) {
  return Do([ids, act] { std::ranges::for_each(ids, act); });
}

Step ForCards(const Ids& cards, std::function<void(int)> act) { return {ForEach(cards, act).run, cards, {}}; }
Step ForLabels(const Ids& labels, std::function<void(int)> act) { return {ForEach(labels, act).run, {}, labels}; }

// Asks the board for each id when the step runs, not when the table is built.
Step ForMissingCards(const Ids& cards, std::function<void(int)> create) {
  return ForCards(cards, [create](int id) {
    if (!Board().FindClueUnit(id)) create(id);
  });
}

// Returns the result of the chosen branch, so a failing Gate inside it ends the outer event too.
// Without otherwise, a false condition runs an empty list, which counts as true, and the event
// goes on. Both branches are named, since either may run.
Step If(std::function<bool(int event)> holds, const Steps& then, const Steps& otherwise = {}) {
  Step branch{[=](int event) { return Run(holds(event) ? then : otherwise, event); }};
  NameWhatItRuns(branch, then);
  NameWhatItRuns(branch, otherwise);
  return branch;
}

bool IsNew(int event) { return !Story().GetAlreadyContainId(event); }

}  // namespace

// For {EndEvent(), Gate(), Record()} on an event already recorded, EndEvent runs, Gate returns
// false and Record is skipped. What ran before the stop is not undone.
bool Run(const Steps& steps, int event) {
  return std::ranges::all_of(steps, [event](const Step& step) { return step.run(event); });
}

Step Do(std::function<void()> action) {
  return {[action](int) {
    action();
    return true;
  }};
}

// Looks one level down, which is enough because a nested branch gathered its own names when it was
// built. Ids are appended and may repeat.
void NameWhatItRuns(Step& step, const Steps& runs) {
  for (const Step& inner : runs) {
    std::ranges::copy(inner.cards, std::back_inserter(step.cards));
    std::ranges::copy(inner.labels, std::back_inserter(step.labels));
  }
}

Step EndEvent() {
  return Do([] { Story().CloseLetterUI(); });
}
Step CloseWindow() {
  return Do([] { Story().CloseLetterThinkAndLetter(); });
}
Step CompleteCard() {
  return Do([] { Story().CompleteCard(); });
}

// Only tests the flag. It has to stand before Record in a list, or the event would end itself on
// its first run.
Step Gate() { return {IsNew}; }

Step Record() {
  return {[](int event) { return Record({event}).run(event); }};
}

// Appends without looking for duplicates. The flags can cover a sister event: 2062 and 2063 both
// record {2062, 2063}, so playing one makes the Gate of the other fail.
Step Record(Ids flags) {
  return ForEach(flags, [](int flag) { Story().AlreadyCompleteEvent.push_back(flag); });
}

Step IfNew(Steps then) { return If(IsNew, then); }

// Checks the board when the step is reached, so it belongs after the CreateLabels that may supply
// the last label. An empty list holds.
Step IfLabels(Ids labels, Steps then) {
  return If([labels](int) { return std::ranges::all_of(labels, [](int id) { return Board().ContainLabel(id); }); },
            then);
}

Step IfNode(int main, int branch, Steps then, Steps otherwise) {
  return If([=](int) { return GameLineManager::Instance()->ExitGameLine(main, branch); }, then, otherwise);
}

Step CreateCards(Ids cards) {
  return ForCards(cards, [](int id) { Board().GiveClue(id); });
}
Step CreateCardAtCentre(int card) {
  return ForCards({card}, [](int id) { Board().GiveClue(id, kCentre); });
}
Step CreateClock(int card) {
  return ForMissingCards({card}, [](int id) { Board().CreatTimeClueItem(id); });
}
Step CreateDial(int card) {
  return ForMissingCards({card}, [](int id) { Board().CreateAmountClueItem(id); });
}
Step CreateStone() {
  return ForMissingCards({kStoneCard}, [](int id) { Board().CreatDravokItem(id); });
}

Step CreateChip(int chip, std::string text) {
  return ForMissingCards({chip}, [text](int id) { Board().CreateCombinationItem(id, text); });
}

Step CreateLabels(Ids labels) {
  return ForLabels(labels, [](int id) { Board().GiveLabel(id); });
}

Step CreateDialLabel(int label) {
  return ForLabels({label}, [](int id) {
    if (!Board().HasLabel(id)) Board().CreateAmLabelItem(id, kFreeSlot, false);
  });
}

Step RemoveCards(Ids cards) {
  return ForCards(cards, [](int id) { Board().DestroyClueItem(id); });
}
Step RemoveLabels(Ids labels) {
  return ForLabels(labels, [](int id) { Board().DestroyLabelItem(id); });
}
Step RemoveAllCards() {
  return Do([] { Board().DestroyAllClueItem(); });
}
Step RemoveAllLabels() {
  return Do([] { Board().DestroyAllLabelItem(); });
}

// Names what stays on the board, while RemoveCards and RemoveLabels name what goes.
Step KeepOnly(int card, Ids labels) {
  const Step sweep = Do([=] {
    Board().DestroyAllClueItem(card);
    Board().DestroyAllLabelItem(labels);
  });
  return {sweep.run, {card}, labels};
}

Step Rekey(int from, int to) {
  return {Do([=] { Board().RefreshClueItem(from, to); }).run, {from, to}};
}

Step Checkpoint() { return Do(ArchiveManager::SaveCheckpoint); }

Step StoryStep(int main_step, int step) {
  return Do([=] { GameManager::Instance()->SetStep(main_step, step); });
}

Step OpenNode(int main, int branch) {
  return Do([=] { GameLineManager::Instance()->OpenGameLine(main, branch); });
}
Step Banner(std::string node) {
  return Do([=] { UnitUIManager::Instance()->OpenUnlockPromptItemUI(node, true, false); });
}
Step WholeBanner(std::string text) {
  return Do([=] { UnitUIManager::Instance()->OpenUnlockPromptItemUI(text, false, false); });
}
Step Tint(int preset, float seconds) {
  return Do([=] { CameraControl::Instance()->DoColor(preset, seconds); });
}
Step Interlude(int id) {
  return Do([=] { CutUI::Instance()->DoTakeMid(id, false); });
}

// Captures the lines by reference, so they must outlive the step: pass a lasting object, not a
// temporary. The event goes on whether or not the bubble takes them.
Step Say(const script::Lines& lines) {
  return Do([&lines] { TakeItemUI::Instance()->Take(lines, {}, ColorType::White, 0); });
}

}  // namespace dravok::events
