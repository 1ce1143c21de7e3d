#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dravok {

class ItemUIBase;

// What the documents of the story show, and the codes that they ask for.
namespace letters {

// A key label, and what its characters have to spell.
struct Code {
  int label;
  const char* text;
};
inline constexpr Code kStaffNumber{301, "4318"};  // For card 304.
inline constexpr Code kDoorCodeA{701, "MIPT"};    // Two ways through the door of card 702.
inline constexpr Code kDoorCodeB{701, "ZUDA"};
inline constexpr Code kDeepDoorCode{701, "KAVU"};  // For card 704.

// The document that `card` shows when the clock stands at `time` (hour times 100, plus minute), if not its usual one.
std::optional<int> DocumentAt(int card, float time);

// The rich text that replaces a marked passage of the window's document, if a linked label explains it.
std::optional<std::string> Explanation(int marker, const ItemUIBase& window);

// A label that explains a passage of a card's document as it is, rather than showing what the label gets wrong. It is
// there to be found, so the card has a task that asks for it.
struct Find {
  int card;
  int label;
};
std::vector<Find> Finds();

}  // namespace letters
}  // namespace dravok
