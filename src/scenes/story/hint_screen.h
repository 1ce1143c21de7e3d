/*
 * Declares the builders of the hint screen and the help pop-up.
 */
#pragma once

namespace dravok {

class HelpUI;
class Node;
class TipUI;

TipUI& BuildHintScreen(Node& parent);
HelpUI& BuildHelpPopUp(Node& parent);

}  // namespace dravok
