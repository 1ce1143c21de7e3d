#pragma once

namespace dravok {

class CutUI;
class Curtain;
class Node;

// The opening, the interlude panel, the dialogue panel, the chapter card and the intro card, all hidden.
CutUI& BuildCutScreens(Node& layer);

// The curtain that hides the board from the first cut to the end of the last. It lies under whatever is built in the
// layer after it; each cut is handed to it.
Curtain& BuildCurtain(Node& layer);
void HangBehind(Curtain& curtain, const CutUI& cuts);

}  // namespace dravok
