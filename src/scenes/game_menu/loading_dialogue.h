#pragma once

namespace dravok {

class Node;

// "System/UI/LoadUI": the loading dialogue, invisible until it is given a text.
void BuildLoadingDialogue(Node& node);

}  // namespace dravok
