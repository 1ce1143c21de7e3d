#pragma once

namespace dravok {

class MainUI;
class Node;

// The four entries go on `front`, above every screen; the tip and the community panel go on `back`, below them.
MainUI& BuildMenuEntries(Node& back, Node& front);

}  // namespace dravok
