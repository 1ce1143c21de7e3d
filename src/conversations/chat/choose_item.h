/*
 * Fades a reply button in with its text, and empties it again on closing.
 */
#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

// One of a chat's two reply buttons.
class ChooseItem : public Component {
 public:
  Handle<CanvasGroup> canvasGroup;
  Handle<Text> ChooseText;
  Handle<Button> ChooseBtn;

  void OpenChoose(const std::string& content) {
    ChooseText->SetText(content);
    tween::ShowAndFade(canvasGroup, 0.5f);
  }

  void Close() {
    // The text stays until the fade ends, so the button does not go blank while still visible.
    tween::FadeAndHide(canvasGroup, 0.5f).OnComplete(this, [this] {
      ChooseText->SetText("");
      ChooseBtn->on_click.Clear();
    });
  }
};

}  // namespace dravok
