#pragma once

#include <array>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

// The widgets of the banner that announces a new timeline node. UnitUIManager plays it.
class UnlockPromptItem : public Component {
 public:
  Handle<Text> UnlcokText;
  Handle<CanvasGroup> canvasGroup;
  Handle<Image> image;
  // Ordinary, ending.
  std::array<Sprite, 2> sprites;
};

}  // namespace dravok
