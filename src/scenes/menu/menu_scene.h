#pragma once

namespace dravok {

class Node;

void BuildMenuScene(Node& root);

}  // namespace dravok
