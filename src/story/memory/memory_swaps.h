#pragma once

#include <vector>

namespace dravok {

// One event card as the two layers of memory show it.
struct MemoryPair {
  int shallow;
  int deep;
};

// The cards of a chapter that differ between the layers. `door_open` is the lock of chapter 7.
std::vector<MemoryPair> MemoryPairs(int chapter, bool door_open);

// The card as the layer that the player is in shows it, for a card that is named by its shallow face.
int FaceInLayer(int card);

}  // namespace dravok
