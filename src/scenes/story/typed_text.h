#pragma once

#include "scenes/kit/kit.h"

namespace dravok {

class TextTool;

// What the screens with typed text share.

// A typewriter for `text`, at the game's usual speed.
TextTool& AddTypewriter(Text& text);

// "Next": the small sign that a line has been typed. While it shows, a tap anywhere on the screen goes on.
Button& AddReadOnButton(Node& parent, const kit::Spot& spot);

}  // namespace dravok
