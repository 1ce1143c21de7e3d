#pragma once

namespace dravok {

class Node;
class TakeItemUI;

// The strip at the foot of the screen. It never catches the pointer.
TakeItemUI& BuildMonologueBubble(Node& layer);

}  // namespace dravok
