#pragma once

namespace dravok {

class Node;
class UnlockPromptItem;

// The banner that says what has changed on the board.
void BuildBoardBanner(Node& layer);
// The banner of a new timeline node, below it.
UnlockPromptItem& BuildUnlockBanner(Node& layer);

}  // namespace dravok
