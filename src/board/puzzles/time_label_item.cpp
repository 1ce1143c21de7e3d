#include "board/puzzles/time_label_item.h"

#include <cmath>

namespace dravok {
namespace {

constexpr float kSettleSeconds = 0.2f;
// Nearer than this to a tick, in degrees, a hand lies on it.
constexpr float kOnTick = 0.01f;

}  // namespace

void TimeLabelItem::Init(int id, bool isthink) {
  LabelItem::Init(id, isthink);
  Pionttype = std::stoi(args.at(0));
}

// A positive angle is a hand in the lower half of the dial, and 0 a hand at nine o'clock. Between two ticks an hour
// reads the one before, clockwise, and a minute the one after. A hand that lies on a tick reads that tick, where the
// count of whole steps alone would read one hour less on the lower half and one minute more on the upper half: a
// minute hand at twelve would read 1, and a hand set on a tick would not read the time that it was set to.
void TimeLabelItem::Read(TimeClueItem& card, float angle) {
  const float step = Pionttype == kHour ? 30 : 6;
  const float ticks = std::round(angle / step);
  const bool on_tick = std::abs(angle - ticks * step) < kOnTick;
  const int steps = static_cast<int>(std::abs(angle) / step);
  if (Pionttype == kHour) {
    data = on_tick ? MapTo12(9 - static_cast<int>(ticks)) : angle > 0 ? 8 - steps : MapTo12(steps + 9);
  }
  if (Pionttype == kMinute) {
    data = on_tick ? (45 - static_cast<int>(ticks)) % 60 : angle > 0 ? 45 - steps : (steps + 46) % 60;
  }
  card.UpdateTime(Pionttype, data);
}

// The hand rests on the tick of what it reads.
void TimeLabelItem::OnDragEnd() {
  const auto card = LinkedCard();
  if (!card) return;
  RefreshTime();
  card->SettleHand(this, kSettleSeconds);
}

}  // namespace dravok
