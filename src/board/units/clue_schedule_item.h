#pragma once

#include "board/units/item_unit.h"
#include "engine/widgets/text.h"

namespace dravok {

struct MsgData;

// A card that counts up to the percentage that the story announces. The story never deals one.
class ClueScheduleItem : public ItemUnit {
 public:
  Handle<Text> MainText;
  Handle<Text> ProgressText;
  Handle<Node> ProgressRt;
  int ProValue = 0;

 private:
  void Leave() override;
  void Started() override;
  void ShowProgress(const MsgData& data);
};

}  // namespace dravok
