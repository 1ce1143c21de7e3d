#pragma once

namespace dravok {

class Node;

// The template "Item/DravokItem".
void BuildStoneCard(Node& root);

}  // namespace dravok
