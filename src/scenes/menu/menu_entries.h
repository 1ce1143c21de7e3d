#pragma once

namespace dravok {

class MainUI;
class Node;

// The four entries and the community panel go on `front`, above every screen; the tip goes on `back`, below them.
MainUI& BuildMenuEntries(Node& back, Node& front);

}  // namespace dravok
