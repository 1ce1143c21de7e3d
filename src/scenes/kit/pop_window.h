#pragma once

namespace dravok {

class Node;
class PopWindowUI;

// The yes/no dialog, hidden. Each scene has one.
PopWindowUI& BuildPopWindow(Node& parent);

}  // namespace dravok
