#include "drive/verbs.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/game_state.h"
#include "engine/app/screen.h"

namespace dravok::drive {
namespace {

std::string Card(int id) { return fmt::format("card:{}", id); }
std::string Label(int id) { return fmt::format("label:{}", id); }

void Press(Player& player, Command& command) {
  do {
    player.Press(command.Word());
  } while (!command.AtEnd());
}

void Link(Player& player, Command& command) {
  const int card = command.Integer();
  do {
    const int label = command.Integer();
    const std::size_t lines = ReadGameState().lines.size();
    player.Await(Label(label));
    player.Press(Card(card));
    player.Press(Label(label));
    // Not the pair itself: a thought card may turn the label into another at once.
    player.WaitUntil([&] { return ReadGameState().lines.size() != lines; }, "the new line");
  } while (!command.AtEnd());
}

// The first tap selects a card and the second reads it.
void Open(Player& player, Command& command) {
  const std::string card = Card(command.Integer());
  player.Press(card);
  player.hand.Wait(0.2f);
  if (const std::optional<SeenControl> still_there = Player::Find(card)) player.hand.Tap(still_there->at);
}

void Move(Player& player, Command& command) {
  const Vec2 from = player.Await(command.Word()).at;
  if (command.Accept("by")) {
    const Vec2 units{command.Number(), -command.Number()};
    return player.hand.Drag(from, from + units * screen::PixelsPerUnit());
  }
  player.hand.Drag(from, player.Await(command.Word()).rect.Center());
}

void ReadOn(Player& player, Command& command) { command.AtEnd() ? player.ReadOn() : player.ReadOn(command.Number()); }

}  // namespace

const std::map<std::string, Verb>& Verbs() {
  static const std::map<std::string, Verb> verbs{
      {"expect", Expect}, {"link", Link}, {"move", Move}, {"open", Open}, {"press", Press}, {"read-on", ReadOn},
  };
  return verbs;
}

}  // namespace dravok::drive
