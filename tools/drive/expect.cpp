/*
 * Reads what a route expects and lets the player wait for it. Each kind of expectation becomes a
 * condition that looks at the game anew whenever it is called, so it can be polled while the game
 * runs on.
 */
#include <algorithm>

#include "drive/game_state.h"
#include "drive/verbs.h"

namespace dravok::drive {
namespace {

using Condition = std::function<bool()>;

template <class T>
Condition Holds(std::vector<T> GameState::*list, T member) {
  return [=] { return std::ranges::count(ReadGameState().*list, member) > 0; };
}

template <class Field, class T>
Condition Equals(Field GameState::*field, T value) {
  return [=] { return ReadGameState().*field == value; };
}

Condition ReadCondition(const std::string& kind, Command& command) {
  // The word is taken from the command now, once, and kept in the closure for every later look.
  if (kind == "text") return [words = command.Word()] { return Player::Sees(words); };
  if (kind == "control") return [target = command.Word()] { return Player::Find(target).has_value(); };
  if (kind == "scene") return Equals(&GameState::scene, command.Word());
  if (kind == "chapter") return Equals(&GameState::chapter, command.Integer());
  if (kind == "main-step") return Equals(&GameState::main_step, command.Integer());
  if (kind == "step") return Equals(&GameState::step, command.Integer());
  if (kind == "sanity") return Equals(&GameState::sanity, command.Number());
  if (kind == "memory") return Equals(&GameState::memory, command.Integer());
  // While there is no ending, the empty optional equals no number, so this does not hold.
  if (kind == "ending") return Equals(&GameState::ending, command.Integer());
  if (kind == "card") return Holds(&GameState::cards, command.Integer());
  if (kind == "label") return Holds(&GameState::labels, command.Integer());
  if (kind == "flag") return Holds(&GameState::flags, command.Integer());
  // The braces matter: they evaluate the two reads from left to right, which parentheses would not
  // promise.
  if (kind == "line") return Holds(&GameState::lines, std::pair{command.Integer(), command.Integer()});
  if (kind == "node") return Holds(&GameState::nodes, std::pair{command.Integer(), command.Integer()});
  throw std::invalid_argument("cannot expect " + kind);
}

}  // namespace

void Expect(Player& player, Command& command) {
  const bool wanted = !command.Accept("no");
  const std::string kind = command.Word();
  // "card 1 2" waits for card 1 and then for card 2; card 1 is not looked at again. With "no" in
  // front, it waits for each to be absent. At least one argument is needed, as the first pass
  // reads before it checks for the end.
  do {
    const Condition condition = ReadCondition(kind, command);
    player.WaitUntil([&] { return condition() == wanted; }, (wanted ? "the " : "the end of the ") + kind);
  } while (!command.AtEnd());
}

}  // namespace dravok::drive
