#pragma once

namespace dravok {

class Node;

// One of the tutorial's four pages: its title, its captioned picture and its text. It fills `parent`.
Node& BuildGuidePage(Node& parent, int index);

}  // namespace dravok
