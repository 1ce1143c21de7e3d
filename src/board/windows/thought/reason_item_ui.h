#pragma once

#include "board/windows/item_ui_base.h"
#include "engine/widgets/text.h"

namespace dravok {

// Shows the investigator's sanity, and lets the player raise or lower it, each behind a dialog.
class ReasonItemUI : public ItemUIBase {
 public:
  Handle<Button> AddValBtn;
  Handle<Button> DecValBtn;
  Handle<Text> ReasonText;

  void OnOpen(const Labels& data) override;
  void RefreshSeasonText();
  void AddValClick() { Change(10); }
  void DecValClick() { Change(-10); }

 private:
  void Created() override;
  void Confirm(const std::string& question, void (ReasonItemUI::*change)());
  void Change(float by);
};

}  // namespace dravok
