#pragma once

#include <string>

#include "board/units/clue_item.h"

namespace dravok {

// An event card with a question written under its title. The label that is linked to it is its answer, and becomes
// the title. The story never deals one.
class QuestionClueItem : public ClueItem {
 public:
  Handle<Text> ContentText;
  std::string OrignContent;

  void SetContentText(const std::string& content);
  void OnLineCreate(Handle<ItemUnit> item) override;
  void OnLineDestory(Handle<ItemUnit> item) override;

 private:
  Sequence TakeAnswer(Handle<ItemUnit> label);
};

}  // namespace dravok
