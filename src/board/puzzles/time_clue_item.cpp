/*
 * Keeps a time in `hour` and `mine` in step with two hand units. A hand that is read reports
 * through `UpdateTime`, which stores the value, tells the game and rewrites the text;
 * `ToTimePoint` goes the other way, from numbers to places. Linking fills the hand handles and
 * `Forget` empties them, and an empty handle is skipped when hands are placed.
 */
#include "board/puzzles/time_clue_item.h"

#include <fmt/format.h>

#include "board/lines/line_unit_manager.h"
#include "board/puzzles/time_label_item.h"
#include "board/registry/unit_item_manager.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

constexpr int kHourHandLabel = 308;
constexpr int kMinuteHandLabel = 309;

}  // namespace

TimeClueItem::TimeClueItem() : DialCard(kHandLength, 1) { hand_labels = {kHourHandLabel, kMinuteHandLabel}; }

// Both hands are laid, and then both are linked.
void TimeClueItem::OnCreat() {
  ClueItem::OnCreat();
  const auto board = UnitItemManager::Instance();
  // The rest places lie between ticks: (120, 120) is 45 degrees from twelve, which an hour hand
  // reads as 1, and (-250, -20) is about 265 degrees, which a minute hand reads as 45.
  const auto hour_hand = board->CreateTimeLabelItem(kHourHandLabel, node().LocalPosition() + kHourHandRest, false);
  const auto minute_hand =
      board->CreateTimeLabelItem(kMinuteHandLabel, node().LocalPosition() + kMinuteHandRest, false);
  for (const auto& hand : {hour_hand, minute_hand}) LineUnitManager::Instance()->CreatLineUnit(hand, this);
}

void TimeClueItem::OnLineCreate(Handle<ItemUnit> item) {
  ClueItem::OnLineCreate(item);
  if (const auto hand = item.As<TimeLabelItem>())
    (hand->Pionttype == TimeLabelItem::kHour ? Hourhand : Minuhand) = hand;
}

void TimeClueItem::Forget(Handle<Line> line) {
  ClueItem::Forget(line);
  if (!Contain(Hourhand)) Hourhand = nullptr;
  if (!Contain(Minuhand)) Minuhand = nullptr;
}

void TimeClueItem::ToTimePoint(int to_hour, int to_mine, bool havaam) {
  hour = to_hour;
  mine = to_mine;
  // An hour is 30 degrees and a minute 6, so 3:20 puts the hands at 90 and 120.
  PlaceHand(Hourhand, AngleToPos(hour * 30), havaam ? 1 : 0);
  PlaceHand(Minuhand, AngleToPos(mine * 6), havaam ? 1 : 0);
}

void TimeClueItem::SettleHand(Handle<TimeLabelItem> hand, float seconds) {
  PlaceHand(hand, AngleToPos(hand->data * (hand->Pionttype == TimeLabelItem::kHour ? 30 : 6)), seconds);
}

void TimeClueItem::UpdateTime(int type, int data) {
  (type == TimeLabelItem::kHour ? hour : mine) = data;
  // The game gets the time as one number: 9:30 is 930.
  GameManager::Instance()->SetCluetime(hour * 100 + mine);
  UpdateTimeText();
}

void TimeClueItem::UpdateTimeText() { TimeText->SetText(fmt::format("{:02}:{:02}", hour, mine)); }

void TimeClueItem::StartTimeRun(int starthour, int startmine, int count, float delay, Action action) {
  ToTimePoint(starthour, startmine, true);
  StartSequence(TimeRun(count, delay, std::move(action)));
}

// Each minute goes on from the time that the clock shows then, also one that a hand has been dragged to meanwhile.
Sequence TimeClueItem::TimeRun(int count, float delay, Action action) {
  // The hands take this second to glide to the start time.
  co_await Seconds{1};
  for (int step = 0; step < count; ++step) {
    // 1:59 goes on to 2:00.
    if (++mine == 60) {
      mine = 0;
      ++hour;
    }
    UpdateTimeText();
    ToTimePoint(hour, mine, false);
    co_await Seconds{delay};
  }
  if (action) action();
}

void TimeClueItem::ResetPoint() {
  PlaceHand(Hourhand, kHourHandRest, 1);
  PlaceHand(Minuhand, kMinuteHandRest, 1);
}

}  // namespace dravok
