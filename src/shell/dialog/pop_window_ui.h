#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

// The yes/no dialog. It closes by itself only on a no button without an action; otherwise the caller's action closes
// it or leaves the scene.
class PopWindowUI : public Component {
 public:
  Handle<Button> YesBtn;
  Handle<Button> NoBtn;
  Handle<Text> TitleText;
  Handle<Text> ContentText;
  Handle<CanvasGroup> canvasGroup;

  // Either action may be empty.
  void Open(std::string Title, std::string Content, Action yesclick, Action noclick);
  void OnClose();
  void Recycle();

 private:
  void Bind(Button& button, Action answer);
  void Unbind();
};

}  // namespace dravok
