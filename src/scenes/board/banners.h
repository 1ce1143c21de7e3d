#pragma once

namespace dravok {

class BannerDock;
class Node;
class UnlockPromptItem;

// What holds the two banners below. Give it the report window, beside which they stand.
BannerDock& BuildBannerDock(Node& layer);
// The banner that says what has changed on the board.
void BuildBoardBanner(Node& layer);
// The banner of a new timeline node, below it.
UnlockPromptItem& BuildUnlockBanner(Node& layer);

}  // namespace dravok
