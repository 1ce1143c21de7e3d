/*
 * Declares the builder that adds the stone's window to a layer.
 */
#pragma once

namespace dravok {

class DravokUI;
class Node;

DravokUI& BuildStoneWindow(Node& layer);

}  // namespace dravok
