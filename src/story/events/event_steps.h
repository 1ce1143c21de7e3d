#pragma once

#include <functional>
#include <string>
#include <vector>

#include "story/script/lines.h"

// The words in which the event tables are written: each makes one step of a story event.
namespace dravok::events {

using Ids = std::vector<int>;

// One thing that an event does. It lists the cards and labels that it names, so that the event tables can be checked
// against the card and label tables without being played.
struct Step {
  // Takes the id of the running event. False ends the event here.
  std::function<bool(int event)> run;
  Ids cards{};
  Ids labels{};
};
using Steps = std::vector<Step>;

// Runs the steps in order. False if one of them ended the event.
bool Run(const Steps& steps, int event);

// A step for whatever has no word of its own.
Step Do(std::function<void()> action);
// For a step that runs others, later or on a condition: it names what they name.
void NameWhatItRuns(Step& step, const Steps& runs);

// The letter window that fired the event.
Step EndEvent();      // Gives it back to the player.
Step CloseWindow();   // Gives it back and closes it.
Step CompleteCard();  // Marks its card complete.

// The story flags.
Step Gate();  // Ends the event if it has been recorded before.
Step Record();
Step Record(Ids flags);

// Conditions.
Step IfNew(Steps then);  // The event has not been recorded yet.
Step IfLabels(Ids labels, Steps then);
Step IfNode(int main, int branch, Steps then, Steps otherwise = {});

// The board. What is on it already is not made again: a second copy could never be removed.
Step CreateCards(Ids cards);
Step CreateCardAtCentre(int card);
Step CreateClock(int card);
Step CreateDial(int card);
Step CreateChip(int chip, std::string text);
Step CreateStone();
Step CreateLabels(Ids labels);
Step CreateDialLabel(int label);
Step RemoveCards(Ids cards);
Step RemoveLabels(Ids labels);
Step RemoveAllCards();
Step RemoveAllLabels();
Step KeepOnly(int card, Ids labels);
Step Rekey(int from, int to);

// The story's progress.
Step Checkpoint();
Step StoryStep(int main_step, int step);
Step OpenNode(int main, int branch);  // Of the timeline.
Step Banner(std::string node);        // Announces a timeline node, such as "3-2".
Step WholeBanner(std::string text);   // Announces it in words of its own.

// The stage.
Step Tint(int preset, float seconds);
Step Interlude(int id);
Step Say(const script::Lines& lines);

}  // namespace dravok::events
