#pragma once

#include <map>
#include <string>

#include "drive/command.h"
#include "drive/player.h"

namespace dravok::drive {

// A step of a route; tests/routes/README.md lists them. A verb finds its target as `look` does and acts only through
// the player's hand.
using Verb = void (*)(Player&, Command&);

const std::map<std::string, Verb>& Verbs();

// In expect.cpp and puzzle_verbs.cpp.
void Expect(Player& player, Command& command);
void Investigate(Player& player, Command& command);
void Infer(Player& player, Command& command);
void Spell(Player& player, Command& command);
void SetClock(Player& player, Command& command);
void SetDial(Player& player, Command& command);
void Remember(Player& player, Command& command);
void Ask(Player& player, Command& command);
void Think(Player& player, Command& command);
void Answer(Player& player, Command& command);

}  // namespace dravok::drive
