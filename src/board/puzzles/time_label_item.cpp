#include "board/puzzles/time_label_item.h"

#include <cmath>

namespace dravok {

void TimeLabelItem::Init(int id, bool isthink) {
  LabelItem::Init(id, isthink);
  Pionttype = std::stoi(args.at(0));
}

// A positive angle is a hand in the lower half of the dial.
void TimeLabelItem::Read(TimeClueItem& card, float angle) {
  const int hours = static_cast<int>(std::abs(angle) / 30);
  const int minutes = static_cast<int>(std::abs(angle) / 6);
  if (Pionttype == kHour) data = angle > 0 ? 8 - hours : MapTo12(hours + 9);
  if (Pionttype == kMinute) data = angle > 0 ? 45 - minutes : (minutes + 46) % 60;
  card.UpdateTime(Pionttype, data);
}

}  // namespace dravok
