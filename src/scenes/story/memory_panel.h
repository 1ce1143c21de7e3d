#pragma once

namespace dravok {

class MemoryBaseUI;
class Node;

// Hidden until the story opens it. The board-size setting scales its node and sets the height of its `SyncUiObj`.
MemoryBaseUI& BuildMemoryPanel(Node& parent);

}  // namespace dravok
