#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

// The start menu's entries, from the top.
enum class ItemUIType { StartGame = 0, TimeLine = 1, Achievem = 2, Join = 3 };

// One entry of the start menu or of the community panel.
class MenuItemUI : public Component {
 public:
  int Index = 0;
  Handle<Button> Btn;
  Handle<Text> Txt;
  Handle<CanvasGroup> canvasGroup;
};

}  // namespace dravok
