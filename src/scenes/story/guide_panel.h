/*
 * Declares the builder of the guide note, which starts hidden.
 */
#pragma once

namespace dravok {

class GuideManager;
class Node;

GuideManager& BuildGuidePanel(Node& parent);

}  // namespace dravok
