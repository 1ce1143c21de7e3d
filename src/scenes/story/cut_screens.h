#pragma once

namespace dravok {

class CutUI;
class Node;

// The opening, the interlude panel, the dialogue panel, the chapter card and the intro card, all hidden.
CutUI& BuildCutScreens(Node& layer);

}  // namespace dravok
