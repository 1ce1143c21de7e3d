#pragma once

namespace dravok {

class CanvasGroup;
class Node;
class UnitItemManager;

// The case board: its backdrop, the layer that pans and zooms, the spawn slots and the button that cuts a line.
UnitItemManager& BuildBoard(Node& layer);
// The marks in the screen's corners. They are all that the story's base panel holds: the buttons have to stay in reach
// in the chapters that leave it closed.
CanvasGroup& BuildBoardCorners(Node& layer);

}  // namespace dravok
