#pragma once

namespace dravok {

class Node;
class TakeCut;

// Two speakers side by side, under the city in the rain.
TakeCut& BuildDialoguePanel(Node& parent);

}  // namespace dravok
