#pragma once

#include <functional>
#include <string>

#include "drive/hand.h"
#include "drive/sight.h"

namespace dravok::drive {

inline std::string CardTarget(int id) { return "card:" + std::to_string(id); }
inline std::string LabelTarget(int id) { return "label:" + std::to_string(id); }
// Whether a target, as described below, names this control.
bool Matches(const SeenControl& control, const std::string& target);

// Plays as a person does: looks for a thing, waits until it is there and still, and touches it.
//
// A target names a control: "card:206", "label:202", "@Frame/Close" (the end of its path, where * stands for anything)
// or words of its caption. Two can be joined, as in "@Side*+背包". "|" parts alternatives. The topmost match wins, a
// whole caption first.
class Player {
 public:
  explicit Player(Hand& player_hand) : hand(player_hand) {}

  static std::optional<SeenControl> Find(const std::string& target);
  static bool Sees(const std::string& words);

  // Both throw when the game has not got there in time.
  SeenControl Await(const std::string& target);
  void WaitUntil(const std::function<bool()>& holds, const std::string& what);

  void Press(const std::string& target);
  // Selects a unit and taps it again.
  void Open(const std::string& unit);
  void Link(int card, int label);
  void Unlink(int card, int label);

  // Waits until the screen's texts have rested for a moment.
  void AwaitQuiet();
  // Turns pages until the target is there.
  void ReadUntil(const std::string& target);
  // Lets monologues run and turns pages until the screen's texts have rested for `quiet_seconds`.
  void ReadOn(float quiet_seconds = 4);
  // Takes a chat's first reply until its texts have rested.
  void ReplyOn();

  Hand& hand;
  // Longer than the longest monologue.
  float patience_seconds = 120;

 private:
  // Returns when the texts have rested; `act` runs at each glance and tells whether it did anything.
  void Watch(float quiet_seconds, const std::function<bool()>& act);
  bool PressIfThere(const std::string& target);
};

}  // namespace dravok::drive
