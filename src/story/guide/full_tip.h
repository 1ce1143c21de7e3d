#pragma once

#include "engine/core/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace dravok {

// The box on the hint screen that offers a puzzle's code outright.
class FullTip : public Component {
 public:
  Handle<Button> YesBtn;
  Handle<Text> AnswerText;
};

}  // namespace dravok
