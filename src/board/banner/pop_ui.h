#pragma once

#include <array>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

// The small banner that slides in over the board to say what has just changed on it.
class PopUI : public Component {
 public:
  enum class PopType { New = 1, Repeat, NewEvent, RefreshLabel, RefreshEvent };
  static constexpr float kShownY = 477;
  static constexpr float kHiddenY = 550;

  Handle<Node> PopObj;
  Handle<Text> ContentText;
  // Of the sign, in the order of `PopType`.
  std::array<Color, 5> colors;
  Handle<Image> SignImg;

  void NEWITEMevent() { OpenPop(PopType::New); }
  void REPEATCONTENTevent() { OpenPop(PopType::Repeat); }
  void NEWEVENTEvent() { OpenPop(PopType::NewEvent); }
  void RefreshLabelEvent() { OpenPop(PopType::RefreshLabel); }
  void RefreshEvent() { OpenPop(PopType::RefreshEvent); }

  void OpenPop(PopType type);
  void OpenPop(const std::string& content, float delay);
  void OpenPop(const std::string& content);
  void ClosePop();

 private:
  void Started() override;
};

}  // namespace dravok
