#pragma once

#include <string>

#include "drive/dice.h"
#include "drive/game_state.h"
#include "drive/goals.h"
#include "drive/player.h"

namespace dravok::drive {

// A player who knows the walkthrough and can take a game over in any state. It remembers nothing: at each turn it looks
// at the screen and the board and does the next thing. When that fails, it moves things about and looks again.
class Finisher {
 public:
  explicit Finisher(Hand& hand, std::uint32_t seed = 1);

  // Plays, from the menu if need be, until a later chapter has its board or an ending its buttons. Throws when stuck.
  void Finish(int chapter);

 private:
  bool AttendToScreen();
  void AnswerReport(const GameState& state);
  void Pursue(const Goal& goal, const GameState& state);
  void Play(const std::string& steps);
  void Rummage();

  Player player_;
  Dice dice_;
};

}  // namespace dravok::drive
