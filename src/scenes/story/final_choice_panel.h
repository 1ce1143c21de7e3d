#pragma once

namespace dravok {

class CanvasGroup;
class Node;

// The hidden panel, whose node carries the ChooseUI.
CanvasGroup& BuildFinalChoicePanel(Node& layer);

}  // namespace dravok
