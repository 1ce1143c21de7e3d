#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

class ChatItemUI;
class ChatSideItem;

// The button that asks the partner about the selected side label.
class ChatThinkItem : public Component {
 public:
  Handle<CanvasGroup> canvasGroup;
  Handle<Text> ChatThinkText;
  Handle<Button> ThinkBtn;
  Handle<Image> image;
  Handle<ChatItemUI> chatItemUI;

  void DoThink(Handle<ChatSideItem> item);
  void CloseThink();

 private:
  void Created() override;
};

}  // namespace dravok
