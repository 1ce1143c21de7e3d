#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/node.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

// The chapter card: a mask widens to uncover the chapter's name, holds, and closes again.
class PageCutUI : public Component {
 public:
  static constexpr int kCharacterWidth = 49;
  static constexpr float kMaskHeight = 54.6f;

  // Holds the mask, and slides left to keep the name centred.
  Handle<Node> BoxItem;
  Handle<Node> MaskImgRect;
  Handle<Text> PageTitleText;
  Handle<CanvasGroup> canvasGroup;
  std::string pagetext = "黑色的雨";
  Action action;

  void InitData() {}
  // `backaction` runs when the card has faded out.
  void DoPageCut(const std::string& title, Action backaction);
  // Closes the card.
  void Delay();

 private:
  void Uncover(const std::string& title);
};

}  // namespace dravok
