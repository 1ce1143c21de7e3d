/*
 * Maps the name of a route step to the function that carries it out. The verbs defined here read
 * any arguments from the Command in order and act through the Player, its hand or a Finisher.
 */
#include "drive/verbs.h"

#include "drive/finisher.h"
#include "engine/app/screen.h"

namespace dravok::drive {
namespace {

void Press(Player& player, Command& command) {
  do {
    player.Press(command.Word());
  } while (!command.AtEnd());
}

// Taking the member as a template argument makes each instance a plain function that fits Verb.
// With Link, the arguments 5 1 2 call Link(5, 1), then Link(5, 2).
template <void (Player::*change)(int, int)>
void ForEachLabel(Player& player, Command& command) {
  const int card = command.Integer();
  do {
    (player.*change)(card, command.Integer());
  } while (!command.AtEnd());
}

void Open(Player& player, Command& command) { player.Open(CardTarget(command.Integer())); }

void ReadUntil(Player& player, Command& command) { player.ReadUntil(command.Word()); }

void Move(Player& player, Command& command) {
  const Vec2 from = player.Await(command.Word()).at;
  if (command.Accept("by")) {
    // Pixel y grows downward, so y is negated and a positive second number drags up: at 2 pixels
    // per unit, 10 20 moves 20 right and 40 up.
    const Vec2 units{command.Number(), -command.Number()};
    return player.hand.Drag(from, from + units * screen::PixelsPerUnit());
  }
  player.hand.Drag(from, player.Await(command.Word()).rect.Center());
}

void ReadOn(Player& player, Command& command) { command.AtEnd() ? player.ReadOn() : player.ReadOn(command.Number()); }

void ReplyOn(Player& player, Command& /*command*/) { player.ReplyOn(); }

void Finish(Player& player, Command& command) { Finisher(player.hand).Finish(command.Integer()); }

}  // namespace

const std::map<std::string, Verb>& Verbs() {
  static const std::map<std::string, Verb> verbs{
      {"answer", Answer},
      {"ask", Ask},
      {"think", Think},
      {"clock", SetClock},
      {"dial", SetDial},
      {"expect", Expect},
      {"finish", Finish},
      {"infer", Infer},
      {"investigate", Investigate},
      {"link", ForEachLabel<&Player::Link>},
      {"memory", Remember},
      {"move", Move},
      {"open", Open},
      {"press", Press},
      {"read-on", ReadOn},
      {"read-until", ReadUntil},
      {"reply-on", ReplyOn},
      {"spell", Spell},
      {"unlink", ForEachLabel<&Player::Unlink>},
  };
  return verbs;
}

}  // namespace dravok::drive
