#pragma once

namespace dravok {

class CanvasGroup;
class InitGameBase;
class Node;

// The title, and the stone at the centre of its case wall. Wires the stone to `start_up` and returns the wall, which is
// the start screen's canvas: the title and the empty box stay when the roll takes the wall away.
CanvasGroup& BuildStartScreen(Node& parent, InitGameBase& start_up);

}  // namespace dravok
