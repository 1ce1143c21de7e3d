#pragma once

#include "engine/core/node.h"
#include "engine/time/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace dravok {

class LetterItemUI;

// The letter window's investigate button, with the two tabs that slide out beside it to say how it went.
class InquiryItem : public Component {
 public:
  static constexpr float kTabRestX = -200;

  Handle<Button> InquiryBtn;
  Handle<Image> SquareImg;
  Handle<Node> ErrorObj;
  Handle<Node> SuccessObj;
  Handle<LetterItemUI> letterItemUI;

  void OpenSuccess();
  void CloseSuccess();
  void OpenError();
  void CloseError();
  void Recycle();

 private:
  Tween moveTween;
};

}  // namespace dravok
