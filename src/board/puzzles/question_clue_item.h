#pragma once

#include "board/units/clue_item.h"

namespace dravok {

// An event card with a question written under its title.
class QuestionClueItem : public ClueItem {
 public:
  Handle<Text> ContentText;

  void SetContentText(const std::string& content) { ContentText->SetText(content); }
};

}  // namespace dravok
