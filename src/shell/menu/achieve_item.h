#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

// One row of the achievements screen.
class AchieveItem : public Component {
 public:
  Handle<Text> NameText;
  Handle<Text> ContentText;
  int Id = 0;
  Handle<CanvasGroup> canvasGroup;
  Handle<Node> reached_mark;
};

}  // namespace dravok
