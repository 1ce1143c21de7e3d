/*
 * Declares the builder of the ending screen, which is returned hidden.
 */
#pragma once

namespace dravok {

class EndUI;
class Node;

EndUI& BuildEndingScreen(Node& parent);

}  // namespace dravok
