#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

// A small pop-up with which a window explains itself.
class HelpUI : public Component {
 public:
  Handle<Text> ContentText;
  Handle<CanvasGroup> canvasGroup;
  Handle<Button> CloseBtn;

  void Open(const std::string& content);

 private:
  void Created() override;
};

}  // namespace dravok
