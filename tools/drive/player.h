#pragma once

#include <functional>
#include <string>

#include "drive/hand.h"
#include "drive/sight.h"

namespace dravok::drive {

// Plays as a person does: looks for a thing, waits until it is there and still, and touches it.
//
// A target names a control: "card:206", "label:202", "@Frame/Close" (the end of its path, where * stands for anything)
// or words of its caption. Two can be joined, as in "@Side*+背包". The topmost match wins, a whole caption first.
class Player {
 public:
  explicit Player(Hand& player_hand) : hand(player_hand) {}

  static std::optional<SeenControl> Find(const std::string& target);
  static bool Sees(const std::string& words);

  // Both throw when the game has not got there in time.
  SeenControl Await(const std::string& target);
  void WaitUntil(const std::function<bool()>& holds, const std::string& what);

  void Press(const std::string& target);
  // Lets monologues run and turns pages until the screen's texts have rested for `quiet_seconds`.
  void ReadOn(float quiet_seconds = 4);

  Hand& hand;
};

}  // namespace dravok::drive
