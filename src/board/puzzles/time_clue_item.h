#pragma once

#include "board/puzzles/dial_card.h"

namespace dravok {

class TimeLabelItem;

// The clock card. The time that its two hands show decides what some documents say.
class TimeClueItem : public DialCard {
 public:
  // How far the hands stand from the card's centre, and where a new clock's hands rest: it shows 01:45.
  static constexpr float kHandLength = 200;
  static constexpr Vec3 kHourHandRest{120, 120, 0};
  static constexpr Vec3 kMinuteHandRest{-250, -20, 0};

  TimeClueItem();

  Handle<Text> TimeText;
  int hour = 0;
  int mine = 0;
  Handle<TimeLabelItem> Hourhand;
  Handle<TimeLabelItem> Minuhand;

  void OnCreat() override;
  void OnLineCreate(Handle<ItemUnit> item) override;

  // Moves the hands, in a second when `havaam`; the text and the game's time stay as they are.
  void ToTimePoint(int to_hour, int to_mine, bool havaam);
  // A hand of this type has been read.
  void UpdateTime(int type, int data);
  void UpdateTimeText();
  // Runs the clock on by `count` minutes, one every `delay` seconds.
  void StartTimeRun(int starthour, int startmine, int count, float delay, Action action);
  void ResetPoint();
  void RecoverPoint() override { ToTimePoint(hour, mine, true); }
  // Moves a hand to the exact place of what it reads.
  void SettleHand(Handle<TimeLabelItem> hand, float seconds);

 private:
  void Forget(Handle<Line> line) override;
  Sequence TimeRun(int count, float delay, Action action);
};

}  // namespace dravok
