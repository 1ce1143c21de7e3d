#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dravok {
class Node;
}

// The driver's one view into the game. It only reads.
namespace dravok::drive {

struct GameState {
  std::string scene;
  int chapter = 0;
  int main_step = 0;
  int step = 0;
  float sanity = 0;
  int memory = 0;
  std::vector<int> cards;
  std::vector<int> labels;
  std::vector<std::pair<int, int>> lines;
  std::vector<int> flags;
  std::vector<std::pair<int, int>> nodes;
  std::optional<int> ending;
  // The ids of units that lie on the board and are in no registry.
  std::vector<int> strays;
  int faults = 0;
};

GameState ReadGameState();
// Throws at a fault or a stray unit.
void CheckSoundness(const GameState& state);

// The id of the board unit that a control is, if it is of that kind.
std::optional<int> CardAt(const Node& control);
std::optional<int> LabelAt(const Node& control);

}  // namespace dravok::drive
